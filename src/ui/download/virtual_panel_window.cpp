#include "ui/download/virtual_panel_window.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

#include "elements/geometry.h"
#include "image/received_image.h"
#include "image/screen_render.h"
#include "ui/canvas/qt_dot_painter.h"

namespace kelvo::ui {
namespace {

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

Bytes CopyOf(const std::optional<std::span<const std::uint8_t>>& font) {
    return font ? Bytes(font->begin(), font->end()) : Bytes();
}

std::optional<std::span<const std::uint8_t>> SpanOf(const Bytes& font) {
    if (font.empty()) return std::nullopt;
    return std::span<const std::uint8_t>(font);
}

}  // namespace

CVirtualPanelWindow::CVirtualPanelWindow(const Bytes& received, const DrawContext& fonts, QWidget* parent)
    : QWidget(parent, Qt::Window),
      doubleByteFont_(CopyOf(fonts.doubleByteFont)),
      singleByteFont_(CopyOf(fonts.singleByteFont)),
      fonts_{SpanOf(doubleByteFont_), SpanOf(singleByteFont_)},
      screens_(new QListWidget(this)),
      panel_(new QLabel(this)),
      check_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("虚拟面板"));
    setObjectName("virtualPanelWindow");
    screens_->setObjectName("screenList");
    check_->setObjectName("checkText");
    check_->setWordWrap(true);
    panel_->setAlignment(Qt::AlignCenter);
    panel_->setFrameShape(QFrame::Box);
    panel_->setLineWidth(6);  // the panel's bezel
    screens_->setMaximumWidth(120);
    auto* row = new QHBoxLayout;
    row->addWidget(screens_);
    row->addWidget(panel_, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(row, 1);
    top->addWidget(check_);

    const auto image = WithoutTransferPadding(received);
    try {
        render_ = std::make_unique<CScreenRender>(image);
        check_->setText(QStringLiteral("检查通过：%1字节，%2个画面").arg(image.size()).arg(render_->ScreenCount()));
    } catch (const std::exception& e) {
        check_->setText(QStringLiteral("检查失败：") + Utf8(e.what()));
    }
    if (render_) {
        for (const DecodedScreen& s : render_->decoded().screens) {
            screens_->addItem(QStringLiteral("画面 %1").arg(s.number));
        }
    }
    connect(screens_, &QListWidget::currentRowChanged, this, &CVirtualPanelWindow::ShowScreen);
    if (screens_->count() > 0) screens_->setCurrentRow(0);
    if (render_) {
        const int frame = 2 * panel_->frameWidth();
        panel_->setFixedSize(DotsToPixels(render_->WidthDots()) + frame, DotsToPixels(render_->HeightDots()) + frame);
    }
}

CVirtualPanelWindow::~CVirtualPanelWindow() = default;

QImage CVirtualPanelWindow::ScreenPicture(int index) const {
    if (!render_ || index < 0 || static_cast<std::size_t>(index) >= render_->ScreenCount()) return {};
    const int width = DotsToPixels(render_->WidthDots());
    const int height = DotsToPixels(render_->HeightDots());
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    QtDotPainter dots(p);
    try {
        render_->Draw(static_cast<std::size_t>(index), dots, fonts_);
    } catch (const std::exception&) {
        return {};
    }
    return picture;
}

void CVirtualPanelWindow::ShowScreen(int index) {
    const QImage picture = ScreenPicture(index);
    if (picture.isNull()) {
        panel_->setText(QStringLiteral("此画面无法显示"));
        return;
    }
    panel_->setPixmap(QPixmap::fromImage(picture));
}

CVirtualPanelWindow* ShowVirtualPanelWindow(QWidget* owner, const Bytes& received, const DrawContext& fonts) {
    for (auto* earlier : owner->findChildren<CVirtualPanelWindow*>(Qt::FindDirectChildrenOnly)) {
        earlier->close();
    }
    auto* window = new CVirtualPanelWindow(received, fonts, owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

}  // namespace kelvo::ui
