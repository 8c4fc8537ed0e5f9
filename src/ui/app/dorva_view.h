#pragma once
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/command_set.h"
#include "elements/do_vuza_pic.h"
#include "elements/element_kind.h"
#include "elements/geometry.h"
#include "support/bytes.h"
#include "ui/canvas/canvas_host.h"
#include "ui/canvas/canvas_tool.h"
#include "ui/document/document_change.h"

class QKeyEvent;
class QTreeWidget;

namespace kelvo {
class CMainView;
class Prompter;
}  // namespace kelvo

namespace kelvo::ui {

class CDorvaDoc;
class CCanvasArea;
class CCanvasTool;
class CPlaceTool;
class CPropertyArea;
class CScreenList;
class CSelectTool;
class CViewPanes;

// The main view: the screen list, the canvas and the property area, and the editing state
// (current screen, insert mode, selected element) that the commands' enabling depends on.
class CDorvaView : public QWidget, public CanvasHost {
    Q_OBJECT
public:
    explicit CDorvaView(CDorvaDoc& doc, QWidget* parent = nullptr);
    ~CDorvaView() override;

    CDorvaDoc& document() override { return doc_; }
    CCanvasArea& canvasArea() { return *canvas_; }
    CPropertyArea& propertyArea() { return *properties_; }
    QTreeWidget& screenList();
    CViewPanes& panes() { return *panes_; }
    void FocusProperties() override;

    // The edit session's state, for the canvas and the tests.
    std::optional<ElementKind> insertKind() const override;
    // The selected element's position in the current screen's list (always the head); -1 when
    // none.
    int selectedElement() const override;
    void SetInsertKind(std::optional<ElementKind> kind);
    void StartPictureInsert(MonoBitmap image);
    const MonoBitmap* importedPicture() const;
    void SetSelectedElement(int index);
    const Rect& insertRect() const override;
    void SetInsertRect(const Rect& rect);
    // The move cursor while an element is being dragged.
    void SetMoving(bool moving);
    // Lays the canvas out for the project's protocol.
    void LayOutCanvas();
    // Reads the panel's two font files that texts are drawn from; a missing one draws boxes.
    void LoadFonts(const std::filesystem::path& doubleByte, const std::filesystem::path& singleByte);
    // The state the command enabling rules read.
    EditorState State() const;

    CMainView* CurrentScreen() const override;
    // Makes the screen at `index` of the list current; nothing selected.
    void ShowScreen(int index);
    // The tool the mouse goes to: the running drag, insert mode or select.
    CCanvasTool& ActiveTool() override;
    std::optional<Rect> BandRect() const override;
    // Removes the selected elements (one undo step named `text`); false when nothing is selected.
    bool DeleteSelected(const QString& text = QStringLiteral("删除部件")) override;

    // The element clipboard: the selected elements' records under our own type, their JSON form as
    // text. Pasting adds them to the current screen, selected with the first as the head (one undo
    // step); what cannot be pasted here is said through the prompter.
    bool CopySelected();
    bool CutSelected();
    bool PasteElement();

    // The screen commands, each one undo step; the messages and questions go to `prompter`.
    void SetPrompter(Prompter& prompter) { prompter_ = &prompter; }
    void NewScreen();
    void CopyScreen();
    void DeleteScreen() override;

signals:
    // The editing state changed; the frame refreshes the commands.
    void stateChanged();
    // A right press in the screen list asks for the menu "功能" at `globalPos`.
    void screenMenuRequested(QPoint globalPos);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CanvasToolContext ToolContext();
    void OnDocumentChanged(const DocumentChange& change);
    void OnSessionChanged();
    // Brings the screen list's rows in line with the project's screens; `descriptions` also
    // refreshes the text of rows that stay.
    void SyncScreenList(bool descriptions);
    // The description of screen `number` in its row of the list.
    void UpdateScreenRow(std::uint16_t number);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shows the selected element's page, or the screen page filled with the current screen.
    void RefreshProperties();
    void OnScreenPageEdited();
    // Arrows move the selected element (presses in a row are one undo step), Tab and Shift+Tab
    // cycle the selection, Escape cancels the tool's drag or insert mode; false for keys it leaves
    // to the widget that has the focus.
    bool HandleEditKey(const QKeyEvent& key);
    static bool ClipboardHasElement();

    CDorvaDoc& doc_;
    CScreenList* screenList_;
    CCanvasArea* canvas_;
    CPropertyArea* properties_;
    CViewPanes* panes_;
    std::unique_ptr<CSelectTool> selectTool_;
    std::unique_ptr<CPlaceTool> placeTool_;
    Bytes doubleByteFont_;
    Bytes singleByteFont_;
    Prompter* prompter_ = nullptr;
    CCanvasTool* activeTool_ = nullptr;
    bool pageEditing_ = false;  // the screen page's own edit: its boxes keep what the user typed
};

}  // namespace kelvo::ui
