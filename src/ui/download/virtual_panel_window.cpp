/*
 * Builds the window that checks a received image and runs it on a simulated panel. The constructor
 * strips transfer padding and decodes the image into a screen renderer, a simulation and memory
 * names, then shows the check result; when decoding fails these stay absent and only the check
 * text and an empty display remain. Keypad buttons, computer keys, the reset button, the memory
 * table and a 100 ms clock all change the simulation and then call Refresh, which redraws the
 * display and brings the state line, screen list and memory table into line.
 * ShowVirtualPanelWindow closes any earlier window of the same owner first.
 */
#include "ui/download/virtual_panel_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "elements/geometry.h"
#include "image/received_image.h"
#include "image/screen_render.h"
#include "sim/memory_names.h"
#include "sim/panel_simulation.h"
#include "support/format_error.h"
#include "ui/download/panel_keypad.h"
#include "ui/download/panel_memory_table.h"
#include "ui/drawing/panel_picture.h"
#include "ui/widgets/message_texts.h"

namespace kelvo::ui {
namespace {

// The simulated panel's clock: time moves on by this much per tick.
constexpr int kTickMs = 100;

// The window keeps its own copy of each font; fonts_ views these copies, so they must stay
// unchanged for the window's whole life.
Bytes CopyOf(const std::optional<std::span<const std::uint8_t>>& font) {
    return font ? Bytes(font->begin(), font->end()) : Bytes();
}

// An empty font becomes no font, the same as one that was never given.
std::optional<std::span<const std::uint8_t>> SpanOf(const Bytes& font) {
    if (font.empty()) return std::nullopt;
    return std::span<const std::uint8_t>(font);
}

QString ShowsText(const CPanelSimulation& sim) {
    switch (sim.shows()) {
        case PanelShows::Screen: return QCoreApplication::translate("Download", "画面 %1").arg(sim.screenNumber());
        case PanelShows::AlarmList: return QCoreApplication::translate("Download", "报警列表");
        case PanelShows::Clock: return QCoreApplication::translate("Download", "时间/日期");
        case PanelShows::Password: return QCoreApplication::translate("Download", "输入密码");
        case PanelShows::Off: return QCoreApplication::translate("Download", "屏幕保护");
    }
    // Reached only for a value outside the listed cases.
    return {};
}

}  // namespace

CVirtualPanelWindow::CVirtualPanelWindow(const Bytes& received, const DrawContext& fonts, const PanelLook& look,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window),
      doubleByteFont_(CopyOf(fonts.doubleByteFont)),
      singleByteFont_(CopyOf(fonts.singleByteFont)),
      fonts_{SpanOf(doubleByteFont_), SpanOf(singleByteFont_)},
      look_(look),
      screens_(new QListWidget(this)),
      display_(new QLabel(this)),
      check_(new QLabel(this)) {
    setWindowTitle(QCoreApplication::translate("Download", "虚拟面板"));
    setObjectName("virtualPanelWindow");
    screens_->setObjectName("screenList");
    check_->setObjectName("checkText");
    display_->setObjectName("panelDisplay");
    check_->setWordWrap(true);
    display_->setAlignment(Qt::AlignCenter);
    display_->setFrameShape(QFrame::Box);
    display_->setLineWidth(6);  // the panel's bezel
    display_->setFocusPolicy(Qt::StrongFocus);
    display_->setToolTip(CPanelKeypad::KeyboardHelp());
    screens_->setMaximumWidth(120);
    screens_->setFocusPolicy(Qt::NoFocus);

    // The padding is stripped once, so renderer, simulation and size text all see the same bytes.
    const auto image = WithoutTransferPadding(received);
    try {
        render_ = std::make_unique<CScreenRender>(image);
        sim_ = std::make_unique<CPanelSimulation>(image);
        // The names are made only from a simulation that was built without error.
        names_ = std::make_unique<CMemoryNames>(sim_->protocol(), sim_->memory());
        check_->setText(QCoreApplication::translate("Download", "检查通过：%1字节，%2个画面")
                            .arg(image.size())
                            .arg(render_->ScreenCount()));
    } catch (const FormatError& e) {
        // A FormatError carries its own failure; any other exception is reported as a damaged
        // image.
        FailCheck(e.failure());
    } catch (const std::exception&) {
        FailCheck({MessageId::ImageDamaged, {}});
    }
    auto* row = new QHBoxLayout;
    row->addWidget(screens_);
    row->addWidget(MakePanel(), 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(row, 1);
    top->addWidget(check_);
    // The screen list and the fixed display size exist only when the image could be rendered.
    if (render_) {
        for (const DecodedScreen& s : render_->decoded().screens) {
            screens_->addItem(QCoreApplication::translate("Download", "画面 %1").arg(s.number));
        }
        // The frame width counts on both sides, hence twice.
        const int frame = 2 * display_->frameWidth();
        display_->setFixedSize(DotsToPixels(render_->WidthDots()) + frame, DotsToPixels(render_->HeightDots()) + frame);
    }
    connect(screens_, &QListWidget::currentRowChanged, this, &CVirtualPanelWindow::ShowScreen);
    // Shows the simulation's first display, or the "cannot show" text when there is none.
    Refresh();
    // The display takes focus so that keys typed at the window reach keyPressEvent, as the tooltip
    // asks.
    display_->setFocus();
}

CVirtualPanelWindow::~CVirtualPanelWindow() = default;

// With render_ and sim_ reset, the pictures come out empty and MakePanel leaves out keypad, memory
// table and clock.
void CVirtualPanelWindow::FailCheck(const Failure& failure) {
    render_.reset();
    sim_.reset();
    check_->setText(QCoreApplication::translate("Download", "检查失败：%1").arg(ChineseText(failure)));
}

// The display with its state line and "复位" over the keypad, the memory table beside them.
QWidget* CVirtualPanelWindow::MakePanel() {
    auto* panel = new QWidget(this);
    auto* columns = new QHBoxLayout(panel);
    auto* left = new QVBoxLayout;
    left->addWidget(display_, 0, Qt::AlignHCenter);
    columns->addLayout(left, 1);
    // Without a simulation the panel is only the display; state_, keypad_ and memory_ stay null,
    // which Refresh checks.
    if (!sim_) return panel;

    auto* line = new QHBoxLayout;
    state_ = new QLabel(this);
    state_->setObjectName("panelState");
    auto* reset = new QPushButton(QCoreApplication::translate("Download", "复位"), this);
    reset->setObjectName("resetButton");
    reset->setFocusPolicy(Qt::NoFocus);
    line->addWidget(state_, 1);
    line->addWidget(reset);
    left->addLayout(line);
    keypad_ = new CPanelKeypad(this);
    left->addWidget(keypad_);
    left->addStretch(1);
    memory_ = new CPanelMemoryTable(*sim_, *names_, this);
    memory_->setMinimumWidth(200);
    columns->addWidget(memory_);

    connect(keypad_, &CPanelKeypad::keyPressed, this, [this](PanelKey k) {
        sim_->Press(k);
        Refresh();
    });
    connect(keypad_, &CPanelKeypad::keyReleased, this, [this](PanelKey k) {
        sim_->Release(k);
        Refresh();
    });
    connect(memory_, &CPanelMemoryTable::memoryChanged, this, &CVirtualPanelWindow::Refresh);
    connect(reset, &QPushButton::clicked, this, [this] {
        sim_->Reset();
        Refresh();
    });
    // The clock exists only with a simulation, which is why Tick can use sim_ without a check.
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, &CVirtualPanelWindow::Tick);
    clock_->start(kTickMs);
    return panel;
}

// The one place where the panel's dots become pixels, so the palette changes in one place.
QImage CVirtualPanelWindow::Picture(const std::function<void(Painter&)>& draw) const {
    if (!render_) return {};
    try {
        // The canvas's look, drawn in device pixels so that a dot is as even as on the canvas.
        const qreal ratio = devicePixelRatioF();
        PanelLook device = look_;
        // The zoom is converted for the screen's pixel ratio: on a screen of ratio 2 the dots are
        // drawn at twice the pixels, and setting the ratio on the image gives it the same logical
        // size.
        device.zoom = look_.zoom.OnDevice(ratio);
        QImage picture = PanelPicture(render_->WidthDots(), render_->HeightDots(), device, draw);
        picture.setDevicePixelRatio(ratio);
        return picture;
    } catch (const std::exception&) {
        return {};
    }
}

QImage CVirtualPanelWindow::ScreenPicture(int index) const {
    // An index outside the decoded screens gives a null image rather than a draw call.
    if (!render_ || index < 0 || static_cast<std::size_t>(index) >= render_->ScreenCount()) return {};
    return Picture([&](Painter& dots) { render_->Draw(static_cast<std::size_t>(index), dots, fonts_); });
}

QImage CVirtualPanelWindow::DisplayPicture() const {
    if (!sim_) return {};
    return Picture([&](Painter& dots) { sim_->Draw(dots, fonts_); });
}

void CVirtualPanelWindow::ShowScreen(int index) {
    // The list reports -1 when no row is current, which must not reach the simulation.
    if (!sim_ || index < 0) return;
    sim_->ShowScreenAt(static_cast<std::size_t>(index));
    Refresh();
}

void CVirtualPanelWindow::Refresh() {
    const QImage picture = DisplayPicture();
    // A null picture also covers a window without a simulation, so the lines below that use sim_
    // run only when it exists.
    if (picture.isNull()) {
        display_->setText(QCoreApplication::translate("Download", "此画面无法显示"));
        return;
    }
    display_->setPixmap(QPixmap::fromImage(picture));
    if (state_ != nullptr) state_->setText(ShowsText(*sim_));
    // Without the blocker, setCurrentRow would call ShowScreen and make the panel jump to the row
    // it already shows.
    const QSignalBlocker quiet(screens_);  // following the panel is not choosing a screen
    screens_->setCurrentRow(static_cast<int>(sim_->screenIndex()));
    if (memory_ != nullptr) memory_->Refresh();
}

void CVirtualPanelWindow::Tick() {
    sim_->Advance(kTickMs);
    Refresh();
}

// A computer key that stands for a panel key goes to the panel (held keys repeat nothing).
bool CVirtualPanelWindow::PassKey(const QKeyEvent& event, bool pressed) {
    const auto key = CPanelKeypad::KeyOf(event);
    if (!sim_ || !key) return false;
    // A repeat is taken but not passed on, so holding a key gives one press and one release.
    if (event.isAutoRepeat()) return true;
    pressed ? sim_->Press(*key) : sim_->Release(*key);
    Refresh();
    return true;
}

void CVirtualPanelWindow::keyPressEvent(QKeyEvent* event) {
    // Keys with no panel meaning get the normal widget handling.
    if (!PassKey(*event, true)) QWidget::keyPressEvent(event);
}

void CVirtualPanelWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!PassKey(*event, false)) QWidget::keyReleaseEvent(event);
}

PanelLook VirtualPanelLook(const PanelLook& canvas) {
    constexpr int kLargest = 4;
    PanelLook look = canvas;
    look.cellGrid = false;
    // The cell grid is always off; any zoom other than the original is capped at four pixels per
    // dot, so a canvas at eight becomes four while one at three stays three.
    if (!look.zoom.IsOriginal() && look.zoom.PixelsPerDot() > kLargest) look.zoom = CanvasZoom::Whole(kLargest);
    return look;
}

CVirtualPanelWindow* ShowVirtualPanelWindow(QWidget* owner, const Bytes& received, const DrawContext& fonts,
                                            const PanelLook& look) {
    // Only direct children are closed; each was made with WA_DeleteOnClose, so closing also
    // deletes it.
    for (auto* earlier : owner->findChildren<CVirtualPanelWindow*>(Qt::FindDirectChildrenOnly)) {
        earlier->close();
    }
    auto* window = new CVirtualPanelWindow(received, fonts, look, owner);
    // Deleted when closed; as a child of the owner it also goes when the owner is deleted.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

}  // namespace kelvo::ui
