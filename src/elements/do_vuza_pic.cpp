/*
 * Handles the monochrome picture element and the import path that feeds it. An imported RGB image
 * is checked against a size limit and against its buffer layout, then thresholded into a bottom-up
 * 1-bit bitmap whose rows are padded to 4 bytes. The element keeps that bitmap in `pixels`, its
 * 48-byte bitmap information in `bitmapInfo`, and the parsed header, which gives Width and Height,
 * in `bitmapHeader`. Loading, visiting and the image constructor keep these three consistent, and
 * Store refuses them when they disagree. EncodeData sets pictureDataSize and Relocate uses it, so
 * EncodeData must run first, and the pictures must be relocated in the order they were encoded.
 */
#include "elements/do_vuza_pic.h"

#include <algorithm>
#include <stdexcept>

#include "support/prompter.h"

namespace kelvo {
namespace {

// Load skips the same 20 bytes after the pixels that Store writes.
constexpr int kReservedBytes = 20;
constexpr int kMaxCompiledSide = 0xFF;  // width and height are one byte each in the record
// The 8 colour bytes bring the 40-byte header to kBitmapInfoSize. Entry 0 serves bit 0 and entry 1
// serves bit 1, so a set bit is white, as in 1 = light.
constexpr std::uint8_t kColourEntries[8] = {0, 0, 0, 0, 255, 255, 255, 0};  // black, white
constexpr std::string_view kUnreadableMessage = "打开位图出错!!!";
// Larger sides would overflow the canvas arithmetic; no image of the panel comes near.
constexpr std::int32_t kMaxStoredSide = 0x7FFF;

// Reads only the first 40 bytes and ignores the colour entries. Both callers pass kBitmapInfoSize
// bytes.
BitmapInfoHeader ParseHeader(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes.first(BitmapInfoHeader::kSize));
    BitmapInfoHeader h;
    h.biSize = in.U32LE();
    h.biWidth = static_cast<std::int32_t>(in.U32LE());
    h.biHeight = static_cast<std::int32_t>(in.U32LE());
    h.biPlanes = in.U16LE();
    h.biBitCount = in.U16LE();
    h.biCompression = in.U32LE();
    h.biSizeImage = in.U32LE();
    h.biXPelsPerMeter = static_cast<std::int32_t>(in.U32LE());
    h.biYPelsPerMeter = static_cast<std::int32_t>(in.U32LE());
    h.biClrUsed = in.U32LE();
    h.biClrImportant = in.U32LE();
    return h;
}

Bytes BitmapInfoFor(const BitmapInfoHeader& h) {
    Bytes out;
    ByteWriter w(out);
    w.U32LE(h.biSize);
    w.U32LE(static_cast<std::uint32_t>(h.biWidth));
    w.U32LE(static_cast<std::uint32_t>(h.biHeight));
    w.U16LE(h.biPlanes);
    w.U16LE(h.biBitCount);
    w.U32LE(h.biCompression);
    w.U32LE(h.biSizeImage);
    w.U32LE(static_cast<std::uint32_t>(h.biXPelsPerMeter));
    w.U32LE(static_cast<std::uint32_t>(h.biYPelsPerMeter));
    w.U32LE(h.biClrUsed);
    w.U32LE(h.biClrImportant);
    w.Raw(kColourEntries);
    return out;
}

// Compression, resolution and colour counts stay zero. Example: 100 x 50 gives a stride of (100 +
// 31) / 32 * 4 = 16 bytes and biSizeImage 800.
BitmapInfoHeader MonoHeader(int width, int height) {
    BitmapInfoHeader h;
    h.biSize = BitmapInfoHeader::kSize;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = 1;
    h.biSizeImage = static_cast<std::uint32_t>(MonoStride(width) * static_cast<std::size_t>(height));
    return h;
}

// Empty when the header describes an uncompressed 1-bit image of biSizeImage bytes
// (or no image at all: a picture stored before it was ever captured has an all-zero header).
std::string HeaderProblem(const BitmapInfoHeader& h) {
    // A negative height (a top-down bitmap) is refused along with any side above kMaxStoredSide.
    if (h.biWidth < 0 || h.biHeight < 0 || h.biWidth > kMaxStoredSide || h.biHeight > kMaxStoredSide) {
        return "a picture of " + std::to_string(h.biWidth) + " x " + std::to_string(h.biHeight) + " pixels";
    }
    // The product is taken in 64 bits. An all-zero header needs 0 bytes, matches its biSizeImage
    // of 0 and passes.
    const auto needed = static_cast<std::uint64_t>(MonoStride(h.biWidth)) * static_cast<std::uint64_t>(h.biHeight);
    if (needed != h.biSizeImage) {
        return "a picture of " + std::to_string(h.biWidth) + " x " + std::to_string(h.biHeight) + " pixels needs " +
               std::to_string(needed) + " bytes, its header says " + std::to_string(h.biSizeImage);
    }
    // A zero-size image skips the format check, so an all-zero header is accepted.
    if (needed > 0 && (h.biBitCount != 1 || h.biCompression != 0)) {
        return "a picture of " + std::to_string(h.biBitCount) + " bits per pixel (compression " +
               std::to_string(h.biCompression) + "); only uncompressed 1-bit pictures are known";
    }
    return {};
}

[[noreturn]] void RefuseImport(std::string_view message) { throw PictureImportError(std::string(message)); }

void CheckImportSize(int width, int height, PictureLimit limit) {
    // A zero or negative side counts as unreadable, not as too large.
    if (width <= 0 || height <= 0) RefuseImport(kUnreadableMessage);
    if (width > limit.width || height > limit.height) {
        RefuseImport("位图尺寸太大!!!(最大象素范围：" + std::to_string(limit.width) + " X " +
                     std::to_string(limit.height) + ")");
    }
}

void CheckImportBuffer(const RgbImageView& image) {
    if (image.bytesPerPixel != 3 && image.bytesPerPixel != 4) RefuseImport(kUnreadableMessage);
    const auto rowBytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.bytesPerPixel);
    // Each row must span at least its pixel bytes, and the first row must fit in the data.
    if (image.rowStride < rowBytes || image.data.size() < rowBytes) RefuseImport(kUnreadableMessage);
    // Height is at least 1 here because CheckImportSize ran first.
    const auto rowsAfterFirst = static_cast<std::size_t>(image.height - 1);
    // The last row starts at (height - 1) * rowStride and needs rowBytes more; dividing avoids
    // overflowing the product. Example: data 100, rowBytes 30, height 3: (100 - 30) / 2 = 35, so
    // strides up to 35 pass.
    if (rowsAfterFirst > 0 && image.rowStride > (image.data.size() - rowBytes) / rowsAfterFirst) {
        RefuseImport(kUnreadableMessage);
    }
}

}  // namespace

Bytes MonoBitmapInfo(int width, int height) { return BitmapInfoFor(MonoHeader(width, height)); }

std::string PictureTooLargeNote(int width, int height, CanvasSize panel) {
    const PictureLimit limit = PanelPictureLimit(panel);
    if (width <= limit.width && height <= limit.height) return {};
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " dots does not fit the panel's " + std::to_string(limit.width) + " x " + std::to_string(limit.height);
}

MonoBitmap ConvertToMonoBitmap(const RgbImageView& image, PictureLimit limit) {
    // CheckImportBuffer relies on the positive sizes checked here, so the order matters.
    CheckImportSize(image.width, image.height, limit);
    CheckImportBuffer(image);
    MonoBitmap out{image.width, image.height, {}};
    const std::size_t stride = MonoStride(image.width);
    // The buffer starts dark, so only light pixels are written.
    out.bits.assign(stride * static_cast<std::size_t>(image.height), 0);
    const auto bpp = static_cast<std::size_t>(image.bytesPerPixel);
    for (int i = 0; i < image.height; ++i) {  // i counts rows from the bottom
        // Source rows run top first and output rows bottom-up, so output row i reads source row
        // height - 1 - i.
        const std::size_t source = static_cast<std::size_t>(image.height - 1 - i) * image.rowStride;
        for (int j = 0; j < image.width; ++j) {
            const auto* p = image.data.data() + source + static_cast<std::size_t>(j) * bpp;
            // Alpha is ignored. Example: (200, 100, 50) averages 116 and stays dark; (130, 130,
            // 130) averages 130 and is light.
            if ((p[0] + p[1] + p[2]) / 3 > 128) {
                // Column j goes to byte j / 8 under mask 0x80 >> (j % 8); j = 10 gives byte 1,
                // mask 0x20.
                out.bits[static_cast<std::size_t>(i) * stride + static_cast<std::size_t>(j / 8)] |=
                    static_cast<std::uint8_t>(0x80u >> (j % 8));
            }
        }
    }
    return out;
}

std::optional<MonoBitmap> ImportPictureImage(const RgbImageView& image, CanvasSize panel, Prompter& prompter) {
    try {
        return ConvertToMonoBitmap(image, PanelPictureLimit(panel));
    } catch (const PictureImportError& e) {
        // Only PictureImportError becomes a message; any other exception still propagates.
        prompter.Message(e.what(), kPictureImportCaption, MessageIcon::Warning);
        return std::nullopt;
    }
}

// Starts with 48 zero bytes of bitmap information, so Width and Height are 0. That all-zero header
// passes HeaderProblem with empty pixels.
CDoVuzaPic::CDoVuzaPic(int protocol) : CBase(ElementKind::DoVuzaPic, protocol), bitmapInfo(kBitmapInfoSize, 0) {}

CDoVuzaPic::CDoVuzaPic(int protocol, Point canvasPoint, const MonoBitmap& image)
    : CBase(ElementKind::DoVuzaPic, protocol) {
    // Checks against the project maximum of 255 x 128, not the panel, and requires exactly the
    // stride layout ConvertToMonoBitmap produces.
    const bool sized =
        image.width > 0 && image.height > 0 && image.width <= kPictureMaxWidth && image.height <= kPictureMaxHeight;
    if (!sized || image.bits.size() != MonoStride(image.width) * static_cast<std::size_t>(image.height)) {
        throw std::invalid_argument("not an imported picture image");
    }
    x = PixelsToDots(canvasPoint.x);
    y = PixelsToDots(canvasPoint.y);
    // The image is taken as it is imported, so the element never holds an uncaptured picture.
    bitmapHeader = MonoHeader(image.width, image.height);
    pixels = image.bits;
    bitmapInfo = BitmapInfoFor(bitmapHeader);
    captured = 1;
}

// pictureDataSize is not copied and stays 0 until the copy is encoded.
CDoVuzaPic::CDoVuzaPic(const CDoVuzaPic& other)
    : CBase(other),
      captured(other.captured),
      bitmapHeader(other.bitmapHeader),
      pixels(other.pixels),
      bitmapInfo(other.bitmapInfo) {
    compiled.clear();
    compiledSize = 0;
}

void CDoVuzaPic::AdoptBitmapInfo() {
    // The size is checked before ParseHeader reads the first 40 bytes.
    if (bitmapInfo.size() != kBitmapInfoSize) {
        throw FormatError("a picture's bitmap information of " + std::to_string(bitmapInfo.size()) +
                          " bytes, expected " + std::to_string(kBitmapInfoSize));
    }
    const BitmapInfoHeader header = ParseHeader(bitmapInfo);
    if (auto problem = HeaderProblem(header); !problem.empty()) throw FormatError(problem);
    // The pixels must match biSizeImage exactly, the same rule Store enforces.
    if (pixels.size() != header.biSizeImage) {
        throw FormatError("a picture of " + std::to_string(header.biSizeImage) + " bytes holds " +
                          std::to_string(pixels.size()));
    }
    // The header is taken only after every check has passed.
    bitmapHeader = header;
}

template <class Self, class Visitor>
void CDoVuzaPic::FieldsOf(Self& self, Visitor& v) {
    self.VisitBaseFields(v);
    v.Blob("bitmapInfo", self.bitmapInfo);
    v.Blob("pixels", self.pixels);
}

void CDoVuzaPic::VisitFields(FieldVisitor& v) {
    FieldsOf(*this, v);
    // The visitor may have set other bitmap information: check it and take its sizes.
    AdoptBitmapInfo();
}

void CDoVuzaPic::VisitFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

void CDoVuzaPic::Store(ArchiveWriter& ar) const {
    // Refuse to write a record that could not be read back.
    if (bitmapInfo.size() != kBitmapInfoSize) throw std::logic_error("a picture without its bitmap information");
    const BitmapInfoHeader header = ParseHeader(bitmapInfo);
    // The bytes about to be written are checked, because those are what Load reads back.
    if (!HeaderProblem(header).empty() || header.biSizeImage != pixels.size()) {
        throw std::logic_error("a picture whose bitmap information does not describe its pixels");
    }
    CBase::Store(ar);
    ar.Raw(bitmapInfo);
    ar.Raw(pixels);
    SkipReserved(ar, kReservedBytes);
}

void CDoVuzaPic::Load(ArchiveReader& ar) {
    CBase::Load(ar);
    const auto info = ar.Raw(kBitmapInfoSize);
    const BitmapInfoHeader header = ParseHeader(info);
    if (auto problem = HeaderProblem(header); !problem.empty()) throw FormatError(problem);
    // A truncated file gives a FormatError naming the position instead of a short read.
    if (header.biSizeImage > ar.remaining()) {
        throw FormatError("a picture of " + std::to_string(header.biSizeImage) + " bytes at byte " +
                          std::to_string(ar.position()) + " is longer than the rest of the file");
    }
    const auto bits = ar.Raw(header.biSizeImage);
    SkipReserved(ar, kReservedBytes);
    // The picture members change only after every read and check has succeeded.
    bitmapInfo.assign(info.begin(), info.end());
    bitmapHeader = header;
    pixels.assign(bits.begin(), bits.end());
    captured = 1;
    PlaceAtPosition();
}

bool CDoVuzaPic::PixelAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= Height() || column >= Width()) return false;
    // Row 0 is the top, but storage is bottom-up, so the stored row is Height - 1 - row.
    const std::size_t index =
        static_cast<std::size_t>(Height() - 1 - row) * MonoStride(Width()) + static_cast<std::size_t>(column / 8);
    // The index check covers pixels shorter than the header claims.
    return index < pixels.size() && (pixels[index] & (0x80u >> (column % 8))) != 0;
}

void CDoVuzaPic::EncodeData(ImageTables& tables) {
    // Cropped to what the record's one-byte width and height can describe.
    const int width = std::clamp(Width(), 0, kMaxCompiledSide);
    const int height = std::clamp(Height(), 0, kMaxCompiledSide);
    // Rows are grouped in pages of 8, rounded up, with bit k holding row page * 8 + k. Example:
    // 100 x 20 gives 3 pages and 300 bytes; rows past the height in the last page stay 0.
    const int pages = height == 0 ? 0 : (height - 1) / 8 + 1;
    for (int page = 0; page < pages; ++page) {
        for (int column = 0; column < width; ++column) {
            std::uint8_t byte = 0;
            for (int k = 0; k < 8; ++k) {
                const int row = page * 8 + k;
                if (row < height && PixelAt(row, column)) byte |= static_cast<std::uint8_t>(1u << k);
            }
            tables.pictureData.push_back(byte);
        }
    }
    // At most 32 pages of 255 columns, 8160 bytes, which fits in 16 bits.
    pictureDataSize = static_cast<std::int16_t>(pages * width);
}

void CDoVuzaPic::BuildCompiled(CompileContext& ctx) {
    CBase::BuildCompiled(ctx);
    // Nine bytes is what ComputeCompiledSize sets. Bytes 5 and 6 are left for Relocate.
    if (compiled.size() < 9) return;
    compiled[3] = static_cast<std::uint8_t>(std::clamp(Width(), 0, kMaxCompiledSide));
    compiled[4] = static_cast<std::uint8_t>(std::clamp(Height(), 0, kMaxCompiledSide));
}

void CDoVuzaPic::Relocate(RelocationBases& bases) {
    // The offset goes into bytes 5 and 6 high byte first. It advances even for a short record, so
    // later pictures still get their own offsets.
    if (compiled.size() >= 7) PutU16BE(compiled, 5, static_cast<std::uint16_t>(bases.pictureOffset));
    bases.pictureOffset += pictureDataSize;
}

void CDoVuzaPic::Place(int left, int top) {
    // The size comes from the header, unclamped, so a picture wider than 255 dots draws wider than
    // it compiles.
    rect = {left, top, left + DotsToPixels(Width()), top + DotsToPixels(Height())};
}

void CDoVuzaPic::SetPosition(int xDots, int yDots) {
    x = xDots;
    y = yDots;
    Place(DotsToPixels(x), DotsToPixels(y));
}

void CDoVuzaPic::DrawDots(Painter& painter, const DrawContext&, const Rect& dots) const {
    // An empty picture, such as one with an all-zero header, draws nothing.
    if (Width() <= 0 || Height() <= 0) return;
    const RowBitmap bitmap{pixels, Width(), Height(), MonoStride(Width()), true};
    painter.Bitmap({dots.left, dots.top}, bitmap, kDotOn, kDotOff);
}

}  // namespace kelvo
