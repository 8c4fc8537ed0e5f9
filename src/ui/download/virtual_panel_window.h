#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "elements/draw_context.h"
#include "elements/painter.h"
#include "support/bytes.h"
#include "support/failure.h"
#include "ui/drawing/panel_picture.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace kelvo {
class CScreenRender;
class CPanelSimulation;
class CMemoryNames;
}  // namespace kelvo

namespace kelvo::ui {

class CPanelKeypad;
class CPanelMemoryTable;

// The window "虚拟面板": what the built-in virtual panel received, run as an operable panel on
// the simulation: the display drawn with the canvas's dot look, the panel's keys as buttons and
// on the computer's keys, the simulated PLC's memory to read and change, "复位" to start over,
// the screen list to look at any screen. When the image does not hold together it says why.
class CVirtualPanelWindow : public QWidget {
    Q_OBJECT
public:
    // `received` as the panel stored it (transfer padding included); the fonts give the
    // registers' digits. Keeps copies of all three.
    // `look` is the canvas's (zoom and palette), so the panel's dots look the same in both.
    CVirtualPanelWindow(const Bytes& received, const DrawContext& fonts, const PanelLook& look = {},
                        QWidget* parent = nullptr);
    ~CVirtualPanelWindow() override;

    QListWidget& screenList() { return *screens_; }
    QLabel& checkText() { return *check_; }
    // Null when the image could not be read.
    CPanelKeypad* keypad() { return keypad_; }
    CPanelMemoryTable* memoryTable() { return memory_; }
    CPanelSimulation* simulation() { return sim_.get(); }
    // Screen `index` as the canvas shows it, in the window's look; a null image when it cannot
    // be drawn.
    QImage ScreenPicture(int index) const;
    // What the simulated panel shows now; a null image without a simulation.
    QImage DisplayPicture() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QWidget* MakePanel();
    void FailCheck(const Failure& failure);  // nothing to show; the check line says why
    void ShowScreen(int index);
    void Refresh();
    void Tick();
    bool PassKey(const QKeyEvent& event, bool pressed);
    QImage Picture(const std::function<void(Painter&)>& draw) const;

    Bytes doubleByteFont_;
    Bytes singleByteFont_;
    DrawContext fonts_;
    PanelLook look_;
    std::unique_ptr<CScreenRender> render_;
    std::unique_ptr<CPanelSimulation> sim_;
    std::unique_ptr<CMemoryNames> names_;
    QListWidget* screens_;
    QLabel* display_;
    QLabel* check_;
    QLabel* state_ = nullptr;
    CPanelKeypad* keypad_ = nullptr;
    CPanelMemoryTable* memory_ = nullptr;
    QTimer* clock_ = nullptr;
};

// Opens the window for a completed download over `owner`, closing the one of an earlier
// download; it deletes itself when closed.
// The canvas's look for the window: its palette and zoom, at most 4 pixels a dot so the window
// fits a laptop screen beside its keypad, and no cell grid (the panel has none).
PanelLook VirtualPanelLook(const PanelLook& canvas);

CVirtualPanelWindow* ShowVirtualPanelWindow(QWidget* owner, const Bytes& received, const DrawContext& fonts,
                                            const PanelLook& look = {});

}  // namespace kelvo::ui
