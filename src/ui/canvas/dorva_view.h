#pragma once
#include <QWidget>
#include <optional>

#include "app/command_set.h"
#include "elements/element_kind.h"
#include "ui/document/document_change.h"

class QTreeWidget;

namespace kelvo::ui {

class CDorvaDoc;
class CCanvasArea;
class CPropertyArea;

// The main view: the screen list, the canvas and the property area, and the editing state
// (current screen, insert mode, selected element) that the commands' enabling depends on.
class CDorvaView : public QWidget {
    Q_OBJECT
public:
    explicit CDorvaView(CDorvaDoc& doc, QWidget* parent = nullptr);

    CDorvaDoc& document() { return doc_; }
    CCanvasArea& canvasArea() { return *canvas_; }
    CPropertyArea& propertyArea() { return *properties_; }
    QTreeWidget& screenList() { return *screenList_; }

    std::optional<ElementKind> insertKind() const { return insertKind_; }
    // The selected element's position in the current screen's list; -1 when none.
    int selectedElement() const { return selectedElement_; }
    void SetInsertKind(std::optional<ElementKind> kind);
    void SetSelectedElement(int index);
    // Lays the canvas out for the project's protocol.
    void LayOutCanvas();
    // The state the command enabling rules read.
    EditorState State() const;

signals:
    // The editing state changed; the frame refreshes the commands.
    void stateChanged();

private:
    void OnDocumentChanged(const DocumentChange& change);
    void FillScreenList();

    CDorvaDoc& doc_;
    QTreeWidget* screenList_;
    CCanvasArea* canvas_;
    CPropertyArea* properties_;
    std::optional<ElementKind> insertKind_;
    int selectedElement_ = -1;
};

}  // namespace kelvo::ui
