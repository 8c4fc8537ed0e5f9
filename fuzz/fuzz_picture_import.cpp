// Bitmap import: the first bytes give the image's shape, the rest are its pixels. An accepted
// image must become a picture that compiles and survives a store and load.
#include <cstddef>
#include <cstdint>
#include <span>

#include "elements/do_vuza_pic.h"
#include "support/format_error.h"

namespace {

using namespace kelvo;

RgbImageView ViewOf(const std::uint8_t* data, std::size_t size) {
    RgbImageView view;
    view.width = data[0] | ((data[1] & 0x01) << 8);  // up to 511: past the import limit too
    view.height = data[2];
    view.bytesPerPixel = (data[3] & 0x80) ? (data[3] & 0x07) : 3 + (data[3] & 0x01);
    const std::size_t rowBytes = static_cast<std::size_t>(view.width) * static_cast<std::size_t>(view.bytesPerPixel);
    const std::size_t delta = data[4] & 0x7F;
    view.rowStride = (data[4] & 0x80) ? (rowBytes > delta ? rowBytes - delta : 0) : rowBytes + delta;
    view.data = std::span(data + 6, size - 6);
    return view;
}

void CheckPicture(const MonoBitmap& mono, int left) {
    CDoVuzaPic picture(1, Point{left, 0}, mono);
    ImageTables tables;
    picture.EncodeData(tables);
    const std::size_t pages = static_cast<std::size_t>((mono.height - 1) / 8 + 1);
    if (tables.pictureData.size() != pages * static_cast<std::size_t>(mono.width)) __builtin_trap();

    ArchiveWriter writer;
    picture.Store(writer);
    CDoVuzaPic back(1);
    ArchiveReader reader(writer.bytes(), nullptr);
    back.Load(reader);
    if (back.pixels != picture.pixels || back.bitmapInfo != picture.bitmapInfo || !reader.AtEnd()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    try {
        CheckPicture(ConvertToMonoBitmap(ViewOf(data, size)), data[5]);
    } catch (const PictureImportError&) {
        // refused images: empty, too large, or a buffer that does not hold them
    }
    return 0;
}
