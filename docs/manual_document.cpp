#include "manual_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextImageFormat>

namespace {

// The layout's unit for margins and picture sizes: a pixel at 96 dots per inch, scaled to the
// device by the layout. Screenshots are taken at this density too.
constexpr qreal kLayoutDotsPerInch = 96;
constexpr qreal kMillimetresPerInch = 25.4;

}  // namespace

ManualDocument::ManualDocument(const QString& markdown, const QList<QDir>& imageDirs, const QFont& font)
    : imageDirs_(imageDirs) {
    setDefaultFont(font);
    setMarkdown(markdown);
}

QVariant ManualDocument::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource) return QTextDocument::loadResource(type, name);
    // Only files of the image folders: a name cannot reach out of them.
    const QString file = QFileInfo(name.path()).fileName();
    QImage image;
    for (const QDir& dir : imageDirs_) {
        if (!file.isEmpty() && image.load(dir.filePath(file))) return image;
    }
    if (!missing_.contains(name.path())) missing_.append(name.path());
    return Placeholder(name.path());
}

QImage ManualDocument::Placeholder(const QString& name) const {
    QImage image(640, 240, QImage::Format_RGB32);
    image.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 3, Qt::DashLine));
    painter.drawRect(image.rect().adjusted(2, 2, -3, -3));
    QFont font = defaultFont();
    font.setPixelSize(22);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("截图待补：%1").arg(name));
    return image;
}

void ManualDocument::FitImagesToPage() {
    // A picture keeps its size on paper (screen density), shrunk to the text width if wider.
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image = resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            if (image.isNull()) continue;
            qreal width = image.width();
            if (width > contentWidth_) width = contentWidth_;
            format.setWidth(width);
            format.setHeight(width * image.height() / image.width());
            QTextCursor cursor(this);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

void ManualDocument::PlainWeights() {
    // The CJK font has no bold face and a synthetic one smears; emphasis and headings take a colour.
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        const bool heading = block.blockFormat().headingLevel() > 0;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() || (!heading && format.fontWeight() <= QFont::Normal)) continue;
            format.setFontWeight(QFont::Normal);
            format.setForeground(QColor(0x1f, 0x3a, 0x68));
            QTextCursor cursor(this);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

void ManualDocument::LayOutForPages(QPagedPaintDevice& device, qreal marginMm) {
    documentLayout()->setPaintDevice(&device);
    // The device is the whole sheet; the root frame's margins keep the text off its edges. The page
    // size is in device pixels, margins and pictures in layout units.
    const qreal deviceScale = device.logicalDpiX() / kLayoutDotsPerInch;
    const qreal margin = marginMm / kMillimetresPerInch * kLayoutDotsPerInch;
    const QSizeF page(device.width(), device.height());
    QTextFrameFormat frame = rootFrame()->frameFormat();
    frame.setMargin(margin);
    rootFrame()->setFrameFormat(frame);
    marginOnDevice_ = margin * deviceScale;
    contentWidth_ = (page.width() - 2 * marginOnDevice_) / deviceScale;
    PlainWeights();
    FitImagesToPage();
    setPageSize(page);
}

void ManualDocument::DrawPage(QPainter& painter, int index) const {
    const QSizeF page = pageSize();
    const qreal margin = marginOnDevice_;
    painter.save();
    painter.translate(0, -index * page.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, index * page.height(), page.width(), page.height());
    painter.setClipRect(context.clip);
    documentLayout()->draw(&painter, context);
    painter.restore();

    painter.save();
    QFont font = defaultFont();
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    const QRectF footer(0, page.height() - margin * 0.7, page.width(), margin * 0.5);
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignTop, QString::number(index + 1));
    painter.restore();
}
