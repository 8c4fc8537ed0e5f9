#pragma once
#include <QWidget>
#include <memory>
#include <optional>

#include "elements/draw_context.h"
#include "support/bytes.h"

class QLabel;
class QListWidget;

namespace kelvo {
class CScreenRender;
}

namespace kelvo::ui {

// The window "虚拟面板": what the built-in virtual panel received, screen by screen, drawn from
// the image's bytes alone with the canvas's dot look, and whether the image holds together.
class CVirtualPanelWindow : public QWidget {
    Q_OBJECT
public:
    // `received` as the panel stored it (transfer padding included); the fonts give the
    // registers' sample digits. Keeps copies of all three.
    CVirtualPanelWindow(const Bytes& received, const DrawContext& fonts, QWidget* parent = nullptr);
    ~CVirtualPanelWindow() override;

    QListWidget& screenList() { return *screens_; }
    QLabel& checkText() { return *check_; }
    // Screen `index` at the canvas's 2.25 pixels per dot; a null image when it cannot be drawn.
    QImage ScreenPicture(int index) const;

private:
    void ShowScreen(int index);

    Bytes doubleByteFont_;
    Bytes singleByteFont_;
    DrawContext fonts_;
    std::unique_ptr<CScreenRender> render_;
    QListWidget* screens_;
    QLabel* panel_;
    QLabel* check_;
};

// Opens the window for a completed download over `owner`, closing the one of an earlier
// download; it deletes itself when closed.
CVirtualPanelWindow* ShowVirtualPanelWindow(QWidget* owner, const Bytes& received, const DrawContext& fonts);

}  // namespace kelvo::ui
