#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "elements/base.h"
#include "support/format_error.h"

namespace kelvo {

class Prompter;

// Largest picture a project may hold (old projects may carry one): the compiled record holds width
// and height in one byte each. A picture inserted now is limited to the panel (PanelPictureLimit).
inline constexpr int kPictureMaxWidth = 255;
inline constexpr int kPictureMaxHeight = 128;

// The largest picture the panel shows whole, in dots: the panel itself.
struct PictureLimit {
    int width = kPictureMaxWidth;
    int height = kPictureMaxHeight;
};
inline PictureLimit PanelPictureLimit(CanvasSize panel) { return {panel.WidthDots(), panel.HeightDots()}; }
// The note for a picture larger than the panel; empty when it fits.
std::string PictureTooLargeNote(int width, int height, CanvasSize panel);
// Caption of the import messages.
inline constexpr std::string_view kPictureImportCaption = "打开位图";

// The 40-byte Windows bitmap information header that a picture keeps (little-endian in files).
struct BitmapInfoHeader {
    static constexpr std::size_t kSize = 40;

    std::uint32_t biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;  // positive: rows stored bottom-up
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;

    bool operator==(const BitmapInfoHeader&) const = default;
};

// Bytes per row of a 1-bit image (width >= 0): rows are padded to 4 bytes.
constexpr std::size_t MonoStride(int width) { return (static_cast<std::size_t>(width) + 31) / 32 * 4; }

// A picture's 1-bit image: rows bottom-up, MonoStride(width) bytes each, most significant bit =
// leftmost pixel, 1 = light.
struct MonoBitmap {
    int width = 0;
    int height = 0;
    Bytes bits;
};

// The 48-byte bitmap information that a picture of `width` x `height` keeps and stores: an
// uncompressed 1-bit header, then the colour entries black and white.
Bytes MonoBitmapInfo(int width, int height);

// A decoded image as the editor's bitmap loader hands it over.
struct RgbImageView {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> data;  // rows top first; per pixel R, G, B (and A, ignored)
    int bytesPerPixel = 3;               // 3 or 4
    std::size_t rowStride = 0;           // bytes from one row to the next
};

// Why an image cannot become a picture; what() is the message for the user (UTF-8), shown
// with kPictureImportCaption.
class PictureImportError : public FormatError {
public:
    using FormatError::FormatError;
};

// Turns an image into a picture's 1-bit image: a pixel is light when (r + g + b) / 3 > 128
// (integer division). Throws PictureImportError for an empty or malformed image and for one
// larger than `limit`, naming the limit.
MonoBitmap ConvertToMonoBitmap(const RgbImageView& image, PictureLimit limit = {});

// The insert-picture command's import: limited to the panel, showing the refusal through
// `prompter` and returning nullopt instead of throwing.
std::optional<MonoBitmap> ImportPictureImage(const RgbImageView& image, CanvasSize panel, Prompter& prompter);

// A monochrome picture on a screen, compiled into the panel's column format.
class CDoVuzaPic : public CBase {
public:
    static constexpr std::size_t kBitmapInfoSize = 48;  // header and two colour entries

    // An empty picture (0 x 0), as reading a project file starts.
    explicit CDoVuzaPic(int protocol);
    // Created on the canvas at a point in canvas pixels from an imported image. Throws
    // std::invalid_argument when the image is not one that ConvertToMonoBitmap makes.
    CDoVuzaPic(int protocol, Point canvasPoint, const MonoBitmap& image);
    // The copy the screen copy command makes: no compiled record, no picture data size.
    CDoVuzaPic(const CDoVuzaPic& other);
    CDoVuzaPic& operator=(const CDoVuzaPic&) = delete;

    const char* ClassName() const override { return "CDoVuzaPic"; }
    std::unique_ptr<CBase> Clone() const override { return std::make_unique<CDoVuzaPic>(*this); }
    void Accept(ElementVisitor& visitor) override { visitor.Visit(*this); }
    void VisitFields(FieldVisitor& visitor) override;
    void VisitFields(ConstFieldVisitor& visitor) const override;

    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;

    // Writes the running picture data offset into the record and advances it past this picture.
    void Relocate(RelocationBases& bases) override;
    void ComputeCompiledSize() override { compiledSize = 9; }
    // Appends the picture in the panel's format to tables.pictureData.
    void EncodeData(ImageTables& tables) override;
    void BuildCompiled(CompileContext& ctx) override;
    void Place(int left, int top) override;

    int Width() const { return bitmapHeader.biWidth; }
    int Height() const { return bitmapHeader.biHeight; }
    // The pixel in `row` (0 = top) and `column`; true = light.
    bool PixelAt(int row, int column) const;

    // Property page rules: the largest X and Y for the picture's size, and a new position in dots.
    PositionLimits PositionLimitsOn(CanvasSize canvas) const { return PositionBoxLimits(canvas, Width(), Height()); }
    void SetPosition(int xDots, int yDots);

    std::uint8_t captured = 1;  // 1 = `pixels` holds the image
    BitmapInfoHeader bitmapHeader;
    Bytes pixels;      // MonoBitmap layout, bitmapHeader.biSizeImage bytes
    Bytes bitmapInfo;  // bitmapHeader, then the colour entries black and white
    std::int16_t pictureDataSize = 0;

protected:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
    // One set bit of the picture is one set dot, as in the panel's picture data.
    void DrawDots(Painter& painter, const DrawContext& ctx, const Rect& dots) const override;

private:
    // Takes bitmapHeader from bitmapInfo and checks it against `pixels`; FormatError when they
    // do not fit together.
    void AdoptBitmapInfo();
};

}  // namespace kelvo
