/*
 * Decodes an uncompressed Windows bitmap (14-byte file header, info header of at least 40 bytes)
 * into a mono bitmap. ReadLayout checks the header fields and finds the colour table and pixel
 * rows. PixelColour turns one pixel into red, green and blue, through the table or read directly.
 * DecodeOldBitmap walks the rows from the top into a packed RGB buffer and passes it to
 * ConvertToMonoBitmap. Bad fields end through Fail with a message naming them.
 */
#include "project/old_import_bitmap.h"

#include <array>
#include <cstdlib>

namespace kelvo {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kPixelOffsetField = 10;
constexpr std::uint32_t kMinInfoSize = 40;
constexpr std::size_t kColourEntrySize = 4;  // blue, green, red, reserved

// Where the parts of the bitmap lie, all checked against the bitmap's bytes.
struct BitmapLayout {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bitCount = 0;
    std::span<const std::uint8_t> palette;
    std::span<const std::uint8_t> pixels;
    std::size_t stride = 0;
};

// Only these depths are read; 16 bits per pixel is refused.
bool KnownBitCount(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

// Only depths up to 8 bits have a table. A used count of 0 means the full table: 4 bits gives 16
// entries, 64 bytes right after the info header.
std::span<const std::uint8_t> Palette(const OldRecord& b, std::uint32_t infoSize, int bitCount) {
    if (bitCount > 8) return {};
    const std::uint32_t indexable = 1u << bitCount;
    const std::uint32_t used = b.U32(kFileHeaderSize + 32);
    if (used > indexable)
        b.Fail("a colour table of " + std::to_string(used) + " entries for " + std::to_string(bitCount) + " bits");
    const std::uint32_t entries = used == 0 ? indexable : used;
    // Widened to 64 bits so a huge count cannot wrap before the length check.
    return b.Bytes(kFileHeaderSize + infoSize, std::uint64_t{entries} * kColourEntrySize);
}

BitmapLayout ReadLayout(const OldRecord& b) {
    const std::uint32_t infoSize = b.U32(kFileHeaderSize);
    if (infoSize < kMinInfoSize) b.Fail("a bitmap information header of " + std::to_string(infoSize) + " bytes");
    BitmapLayout layout;
    const auto width = static_cast<std::int32_t>(b.U32(kFileHeaderSize + 4));
    const auto height = static_cast<std::int32_t>(b.U32(kFileHeaderSize + 8));
    // A negative height marks rows stored top down; widening first keeps the absolute value of the
    // smallest int32 from overflowing.
    const std::int64_t rows = std::llabs(static_cast<std::int64_t>(height));
    if (width <= 0 || rows == 0 || width > kPictureMaxWidth || rows > kPictureMaxHeight) {
        b.Fail("a bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels; a picture has 1 x 1 to " + std::to_string(kPictureMaxWidth) + " x " +
               std::to_string(kPictureMaxHeight));
    }
    layout.width = width;
    layout.height = static_cast<int>(rows);
    layout.bottomUp = height > 0;
    layout.bitCount = b.U16(kFileHeaderSize + 14);
    const std::uint32_t compression = b.U32(kFileHeaderSize + 16);
    if (!KnownBitCount(layout.bitCount) || compression != 0) {
        b.Fail("a bitmap of " + std::to_string(layout.bitCount) + " bits per pixel with compression " +
               std::to_string(compression));
    }
    layout.palette = Palette(b, infoSize, layout.bitCount);
    // Rows are padded to whole 4-byte words: 10 pixels at 1 bit take 4 bytes, and at 24 bits 32
    // bytes, of which 30 are used.
    layout.stride = (static_cast<std::size_t>(width) * static_cast<std::size_t>(layout.bitCount) + 31) / 32 * 4;
    // Writers put the rows where the file header says; a header that points into the colour
    // table or past the end is taken to mean the rows follow the table.
    const std::size_t tableEnd = kFileHeaderSize + infoSize + layout.palette.size();
    const std::uint32_t pixelOffset = b.U32(kPixelOffsetField);
    // With a 40-byte info header and 8 bits, the table ends at 14 + 40 + 1024 = 1078. An offset of
    // 60 points into the table, so the rows are taken from 1078.
    const std::size_t rowsAt = pixelOffset >= tableEnd && pixelOffset < b.size() ? pixelOffset : tableEnd;
    layout.pixels = b.Bytes(rowsAt, std::uint64_t{layout.stride} * static_cast<std::uint64_t>(rows));
    return layout;
}

// Red, green and blue of pixel `x` in one stored row.
std::array<std::uint8_t, 3> PixelColour(const BitmapLayout& l, std::span<const std::uint8_t> row, int x) {
    const auto column = static_cast<std::size_t>(x);
    // 24 and 32 bits store blue, green and red in that order; the fourth byte of a 32-bit pixel is
    // skipped.
    if (l.bitCount > 8) {
        const std::size_t at = column * static_cast<std::size_t>(l.bitCount / 8);
        return {row[at + 2], row[at + 1], row[at]};
    }
    const std::size_t bit = column * static_cast<std::size_t>(l.bitCount);
    // Pixels are packed from the high bit down: at 4 bits, x = 3 is bit 12, byte 1, shift 0, the
    // low nibble.
    const unsigned shift = 8u - static_cast<unsigned>(l.bitCount) - static_cast<unsigned>(bit % 8);
    const std::size_t index = (row[bit / 8] >> shift) & ((1u << l.bitCount) - 1u);
    // An index past a short colour table shows black.
    if ((index + 1) * kColourEntrySize > l.palette.size()) return {0, 0, 0};
    const auto entry = l.palette.subspan(index * kColourEntrySize, kColourEntrySize);
    return {entry[2], entry[1], entry[0]};
}

}  // namespace

MonoBitmap DecodeOldBitmap(const OldRecord& bitmap) {
    const BitmapLayout layout = ReadLayout(bitmap);
    const auto width = static_cast<std::size_t>(layout.width);
    Bytes rgb(width * static_cast<std::size_t>(layout.height) * 3);
    for (int y = 0; y < layout.height; ++y) {  // y counts rows from the top
        // Bottom-up files store the top row last: with height 3, y = 0 reads stored row 2.
        const int stored = layout.bottomUp ? layout.height - 1 - y : y;
        const auto row = layout.pixels.subspan(static_cast<std::size_t>(stored) * layout.stride, layout.stride);
        for (int x = 0; x < layout.width; ++x) {
            const auto colour = PixelColour(layout, row, x);
            const std::size_t at = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3;
            rgb[at] = colour[0];
            rgb[at + 1] = colour[1];
            rgb[at + 2] = colour[2];
        }
    }
    // The buffer has 3 bytes per pixel and tightly packed rows of width × 3 bytes.
    return ConvertToMonoBitmap(RgbImageView{layout.width, layout.height, rgb, 3, width * 3});
}

}  // namespace kelvo
