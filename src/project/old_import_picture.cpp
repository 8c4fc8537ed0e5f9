// Old pictures: a fixed part, then a complete bitmap file.
#include "project/old_import_bitmap.h"
#include "project/old_import_elements.h"

namespace kelvo {
namespace {

constexpr std::size_t kBitmapLength = 22;
constexpr std::size_t kBitmapStart = 26;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint8_t kBlackAndWhite[8] = {0, 0, 0, 0, 255, 255, 255, 0};
constexpr int kTail = 20;

// The bitmap information a picture keeps: an uncompressed 1-bit header and black and white.
void WriteMonoBitmapInfo(ArchiveWriter& ar, const MonoBitmap& image) {
    ar.U32(kInfoHeaderSize);
    ar.I32(image.width);
    ar.I32(image.height);
    ar.U16(1);  // planes
    ar.U16(1);  // bits per pixel
    ar.U32(0);  // uncompressed
    ar.U32(static_cast<std::uint32_t>(image.bits.size()));
    ar.Zeros(16);  // resolution and colour counts
    ar.Raw(kBlackAndWhite);
}

}  // namespace

std::uint64_t OldPictureRecordLength(const OldRecord& file, std::size_t at, const std::string& what) {
    return kBitmapStart + std::uint64_t{file.Sub(at, kBitmapStart, what).U32(kBitmapLength)};
}

void ConvertPictureRecord(const OldRecord& r, OldConversion&, ArchiveWriter& ar) {
    const OldRecord bitmap = r.Sub(kBitmapStart, r.U32(kBitmapLength), r.what() + ", its bitmap");
    const MonoBitmap image = DecodeOldBitmap(bitmap);
    WriteMonoBitmapInfo(ar, image);
    ar.Raw(image.bits);
    ar.Zeros(kTail);
}

}  // namespace kelvo
