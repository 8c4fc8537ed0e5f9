#include "ui/canvas/picture_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "support/file_io.h"
#include "support/prompter.h"

namespace kelvo::ui {
namespace {

// A bitmap of the panel's size is a few dozen KB; a file far larger is refused unread.
constexpr ReadLimit kPictureFileLimit{16u << 20, "a bitmap file"};

void Refuse(CanvasSize panel, Prompter& prompter) {
    // An image with no pixels gets the import's own "cannot open" message.
    ImportPictureImage(RgbImageView{}, panel, prompter);
}

}  // namespace

std::optional<MonoBitmap> LoadPictureFile(const std::string& path, CanvasSize panel, Prompter& prompter) {
    Bytes bytes;
    try {
        bytes = ReadFileBytes(path, kPictureFileLimit);
    } catch (const FileError&) {
        Refuse(panel, prompter);
        return std::nullopt;
    }
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // The size comes from the file's header: a too large image is refused before it is decoded.
    const QSize size = reader.size();
    const PictureLimit limit = PanelPictureLimit(panel);
    if (size.isValid() && (size.width() > limit.width || size.height() > limit.height)) {
        ImportPictureImage(RgbImageView{size.width(), size.height(), {}, 3, 0}, panel, prompter);
        return std::nullopt;
    }
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB888);
    if (image.isNull()) {
        Refuse(panel, prompter);
        return std::nullopt;
    }
    const RgbImageView view{image.width(), image.height(),
                            std::span(image.constBits(), static_cast<std::size_t>(image.sizeInBytes())), 3,
                            static_cast<std::size_t>(image.bytesPerLine())};
    return ImportPictureImage(view, panel, prompter);
}

}  // namespace kelvo::ui
