#pragma once
#include <QString>
#include <optional>

#include "elements/element_kind.h"
#include "elements/geometry.h"

namespace kelvo {
class CMainView;
}  // namespace kelvo

namespace kelvo::ui {

class CCanvasTool;
class CDorvaDoc;

// What the canvas asks of the window body that holds it. The body implements it, so the canvas
// never includes the window above it.
class CanvasHost {
public:
    virtual CDorvaDoc& document() = 0;
    // Enter on a selected element: the keyboard goes on to its page.
    virtual void FocusProperties() = 0;
    virtual std::optional<ElementKind> insertKind() const = 0;
    virtual int selectedElement() const = 0;
    virtual const Rect& insertRect() const = 0;
    virtual CMainView* CurrentScreen() const = 0;
    virtual CCanvasTool& ActiveTool() = 0;
    // The rubber band being dragged, in canvas pixels.
    virtual std::optional<Rect> BandRect() const = 0;
    virtual bool DeleteSelected(const QString& text = QStringLiteral("删除部件")) = 0;
    virtual void DeleteScreen() = 0;

protected:
    ~CanvasHost() = default;
};

}  // namespace kelvo::ui
