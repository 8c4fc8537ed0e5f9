// Drawing a screen of a download image: each kind's record read back into dots.
#include "image/screen_render.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "elements/geometry.h"
#include "elements/record_flags.h"
#include "elements/register.h"
#include "elements/text_drawing.h"
#include "image/image_format.h"
#include "image/image_record_rules.h"

namespace kelvo {
namespace {

namespace fmt = image_format;
namespace rf = record_flags;

// One text row in dots at scale 1; alarm texts also step down by this much per row.
constexpr int kGlyphHeight = 16;
// Register: characters reserved and decimals.
constexpr std::size_t kRegisterWidthAt = 9;
constexpr std::size_t kRegisterDecimalsAt = 10;
// Bar and trend graph: extent in dots.
constexpr std::size_t kGraphWidthAt = 9;
constexpr std::size_t kGraphHeightAt = 10;
// Dynamic text: the longest text's length.
constexpr std::size_t kDynamicMaxLengthAt = 11;
// Bar: direction bit; trend: sample points.
constexpr std::size_t kBarDirectionAt = 19;
// Bars and trends share byte 19: a bar reads it as its direction, a trend as its number of sample
// points.
constexpr std::size_t kTrendPointsAt = 19;
// Any other direction byte, 0 or combined bits included, makes BarFilled grow the bar upward from
// the bottom.
constexpr std::uint8_t kBarDown = 2;
constexpr std::uint8_t kBarLeft = 4;
constexpr std::uint8_t kBarRight = 8;

// Bounded reads from the image: every access names what it wanted when it falls outside.
class ImageReader {
public:
    // Holds a span and a reference, not copies, so the reader must not outlive the bytes or the
    // DecodedImage it was built from.
    ImageReader(std::span<const std::uint8_t> bytes, const DecodedImage& decoded) : b_(bytes), d_(decoded) {}

    std::span<const std::uint8_t> Bytes(std::size_t offset, std::size_t size, const char* what) const {
        // Offset is checked first so that `b_.size() - offset` cannot underflow, and size is
        // compared with the room left rather than added to offset, so a huge size cannot wrap
        // round and pass.
        if (offset > b_.size() || size > b_.size() - offset) {
            throw ImageInconsistency(std::string(what) + " at " + std::to_string(offset) + " (" + std::to_string(size) +
                                     " bytes) lies outside the image of " + std::to_string(b_.size()) + " bytes");
        }
        return b_.subspan(offset, size);
    }
    std::uint8_t U8(std::size_t offset, const char* what) const { return Bytes(offset, 1, what)[0]; }
    std::uint16_t U16(std::size_t offset, const char* what) const {
        const auto two = Bytes(offset, 2, what);
        // Big-endian: the first byte is the high one, so bytes 0x01 0x2C give 300.
        return static_cast<std::uint16_t>(two[0] << 8 | two[1]);
    }

    // A 16 x 16 glyph by its slot in the glyph area (lamps, keys, double-byte characters).
    ColumnGlyph Slot(std::size_t slot) const {
        const std::size_t area = d_.header.glyphAreaOffset;
        const std::size_t end = d_.header.oneByteGlyphOffset;
        // The glyph area runs from glyphAreaOffset up to the one-byte glyphs, and its slot count
        // is that span divided by the 16 x 16 glyph size; a span of ten glyphs allows slots 0 to
        // 9. An end before the start allows no slot.
        if (end < area || slot >= (end - area) / fmt::kGlyph16Size) {
            throw ImageInconsistency("glyph slot " + std::to_string(slot) + " lies outside the glyph area");
        }
        return {Bytes(area + slot * fmt::kGlyph16Size, fmt::kGlyph16Size, "a 16 x 16 glyph"), 16};
    }
    // An 8 x 16 glyph by its index in the one-byte glyphs.
    ColumnGlyph OneByte(std::size_t index) const {
        // Checked against the decoded glyph count; Bytes then still checks that the glyph lies
        // inside the image.
        if (index >= d_.layout.oneByteGlyphCount) {
            throw ImageInconsistency("one-byte glyph " + std::to_string(index) + " lies outside the one-byte glyphs");
        }
        return {Bytes(d_.layout.oneByteGlyphs.offset + index * fmt::kGlyph8Size, fmt::kGlyph8Size, "an 8 x 16 glyph"),
                8};
    }

private:
    std::span<const std::uint8_t> b_;
    const DecodedImage& d_;
};

struct RecordStart {
    Point at;
    std::uint8_t flags = 0;
    // A double-size record draws each glyph dot as 2 x 2 and steps twice as far along the row.
    int Scale() const { return rf::Has(flags, rf::kDoubleSize) ? 2 : 1; }
    bool Inverse() const { return rf::Has(flags, rf::kInverse); }
};

// Every element record starts with x at byte 0 and y at byte 1, and has its flag byte at rf::kAt.
RecordStart StartOf(const ImageReader& in, std::size_t record) {
    return {{in.U8(record, "a record"), in.U8(record + 1, "a record")}, in.U8(record + rf::kAt, "a record")};
}

// An encoded text from its glyph references, over a ground of `widthDots`.
void DrawEncodedText(Painter& painter, const ImageReader& in, std::span<const std::uint8_t> text, const RecordStart& s,
                     int widthDots) {
    const int scale = s.Scale();
    const Color dot = s.Inverse() ? kDotOff : kDotOn;
    const Color ground = s.Inverse() ? kDotOn : kDotOff;
    // The ground is widthDots wide and one glyph row (16 or 32 dots) high. It is filled first, so
    // an empty or short text still clears the whole reserved width.
    const Rect box{s.at.x, s.at.y, s.at.x + widthDots, s.at.y + kGlyphHeight * scale};
    painter.FillRect(box, ground);
    // Glyphs crossing the box's right edge are cut by the clip; the loop also stops once left
    // reaches that edge.
    ClipPainter clip(painter, box);
    int left = s.at.x;
    for (std::size_t i = 0; i < text.size() && left < box.right;) {
        // A byte below 0x80 indexes a one-byte glyph 8 dots wide. A byte of 0x80 or more starts a
        // two-byte big-endian reference to a 16-dot slot.
        if (text[i] < 0x80) {
            clip.Glyph({left, s.at.y}, in.OneByte(text[i]), scale, dot, ground);
            left += 8 * scale;
            i += 1;
            continue;
        }
        if (i + 1 >= text.size()) break;  // a lone first byte of a reference draws nothing
        const std::size_t reference = static_cast<std::size_t>(text[i] << 8 | text[i + 1]);
        // The slot is the reference minus kDoubleByteReference; a reference below that base wraps
        // to a huge size_t, which Slot rejects with ImageInconsistency.
        clip.Glyph({left, s.at.y}, in.Slot(reference - fmt::kDoubleByteReference), scale, dot, ground);
        left += 16 * scale;
        i += 2;
    }
}

void DrawText(Painter& painter, const ImageReader& in, const DecodedElement& e) {
    const RecordStart s = StartOf(in, e.offset);
    const std::size_t length = in.U8(e.offset + kTextRecordLengthAt, "a text's length");
    const auto text = in.Bytes(e.offset + kTextRecordTextAt, length, "a text");
    // The ground is the text's byte length times 8 dots, so 6 bytes at double size reserve 96
    // dots. A two-byte reference draws 16 dots for its 2 bytes, so the width still matches.
    DrawEncodedText(painter, in, text, s, static_cast<int>(length) * 8 * s.Scale());
}

void DrawRegister(Painter& painter, const ImageReader& in, const DecodedElement& e, const DrawContext& fonts,
                  const ElementValues* values) {
    const RecordStart s = StartOf(in, e.offset);
    const int width = in.U8(e.offset + kRegisterWidthAt, "a register's width");
    const int decimals = in.U8(e.offset + kRegisterDecimalsAt, "a register's decimals");
    const bool signedValue = rf::Has(s.flags, rf::kSigned);
    // Without values the register shows sample digits sized to fill its reserved width.
    std::string text = RegisterSampleText(RegisterDigitsOfWidth(width, decimals, signedValue), decimals, signedValue);
    bool inverse = s.Inverse();
    if (values != nullptr) {
        ElementValues::RegisterText shown = values->Register(e.offset);
        text = std::move(shown.text);
        // A highlight toggles the record's inverse flag, so an inverse register that is
        // highlighted draws in normal colours.
        inverse = inverse != shown.highlighted;
    }
    // The digits come from `fonts`, not from the image's glyphs. The ground is `width` characters
    // of 8 dots each, doubled at double size.
    DrawPanelText(painter, fonts, s.at, text, s.Scale() == 2, inverse, width * 8 * s.Scale());
}

// Without values a lamp shows its lit shape, light on a dark ground (swapped when inverse), as
// the canvas shows it; with values the glyph of its state (byte 10 off, byte 11 on).
void DrawLight(Painter& painter, const ImageReader& in, const DecodedElement& e, const ElementValues* values) {
    const RecordStart s = StartOf(in, e.offset);
    ClipPainter clip(painter, {s.at.x, s.at.y, s.at.x + 16 * s.Scale(), s.at.y + 16 * s.Scale()});
    if (values != nullptr) {
        // The values pick the off slot byte or the byte after it (the on slot), and either is
        // drawn in normal colours whatever the inverse flag says.
        const std::size_t at = e.offset + kLightGlyphsAt + (values->LampOn(e.offset) ? 1 : 0);
        clip.Glyph(s.at, in.Slot(in.U8(at, "a lamp glyph")), s.Scale(), kDotOn, kDotOff);
        return;
    }
    const std::uint8_t first = in.U8(e.offset + kLightGlyphsAt, "a lamp glyph");
    // Without values, the low bit of the first slot byte marks an inverse lamp, and the lit shape
    // is that byte with the bit cleared plus one. A first byte of 0x07 gives inverse and slot 7;
    // 0x06 gives normal and slot 7.
    const bool inverse = (first & 1) != 0;
    const std::size_t lit = (first & ~1u) + 1u;
    clip.Glyph(s.at, in.Slot(lit), s.Scale(), inverse ? kDotOn : kDotOff, inverse ? kDotOff : kDotOn);
}

// An invisible key is a touch area only: the panel shows nothing for it.
void DrawKey(Painter& painter, const ImageReader& in, const DecodedElement& e) {
    const RecordStart s = StartOf(in, e.offset);
    if (rf::Has(s.flags, rf::kInvisible)) return;
    // The stored count is halved by integer division to give the number of slot bytes drawn, so 6
    // and 7 both draw three glyphs side by side.
    const std::size_t count = in.U8(e.offset + kKeyGlyphCountAt, "a key's glyph count") / 2u;
    const auto slots = in.Bytes(e.offset + kKeyGlyphsAt, count, "a key's glyphs");
    const int scale = s.Scale();
    const Color dot = s.Inverse() ? kDotOff : kDotOn;
    const Color ground = s.Inverse() ? kDotOn : kDotOff;
    Point at = s.at;
    for (const std::uint8_t slot : slots) {
        painter.Glyph(at, in.Slot(slot), scale, dot, ground);
        at.x += 16 * scale;
    }
}

void DrawPicture(Painter& painter, const ImageReader& in, const DecodedElement& e) {
    const RecordStart s = StartOf(in, e.offset);
    const int width = in.U8(e.offset + kPictureWidthAt, "a picture's width");
    const int height = in.U8(e.offset + kPictureHeightAt, "a picture's height");
    // A zero side draws nothing and reads no data offset.
    if (width == 0 || height == 0) return;
    // The data offset counts from the start of the image, not from the record.
    const std::size_t data = in.U16(e.offset + kPictureDataAt, "a picture's data offset");
    const auto columns = in.Bytes(data, PictureDataSize(width, height), "a picture's data");
    ClipPainter clip(painter, {s.at.x, s.at.y, s.at.x + width, s.at.y + height});
    // The columns are drawn as one glyph as wide as the picture, at scale 1 and in normal colours
    // whatever the record's flags say.
    clip.Glyph(s.at, {columns, width}, 1, kDotOn, kDotOff);
}

Rect GraphBox(const ImageReader& in, const DecodedElement& e) {
    const RecordStart s = StartOf(in, e.offset);
    const int width = in.U8(e.offset + kGraphWidthAt, "a graph's width");
    const int height = in.U8(e.offset + kGraphHeightAt, "a graph's height");
    return {s.at.x, s.at.y, s.at.x + width, s.at.y + height};
}

// The part of a bar's inside that `fill` covers, growing from the end its direction names.
Rect BarFilled(const Rect& inside, std::uint8_t direction, double fill) {
    // Rounds half up: a 40-dot bar at fill 0.5 covers 20 dots, and at 0.33 it covers 13 (13.2 +
    // 0.5 truncates to 13).
    const auto part = [fill](int length) { return static_cast<int>(length * fill + 0.5); };
    const int w = inside.right - inside.left;
    const int h = inside.bottom - inside.top;
    switch (direction) {
        case kBarDown: return {inside.left, inside.top, inside.right, inside.top + part(h)};
        case kBarLeft: return {inside.right - part(w), inside.top, inside.right, inside.bottom};
        case kBarRight: return {inside.left, inside.top, inside.left + part(w), inside.bottom};
        default: return {inside.left, inside.bottom - part(h), inside.right, inside.bottom};
    }
}

// Samples joined left to right over the trend's inside, oldest at the left edge; the spacing
// follows the trend's sample points.
void DrawTrendCurve(Painter& painter, const Rect& inside, std::span<const double> samples, int points) {
    if (samples.empty() || points < 2) return;
    // Both extents are reduced by one so that the extreme samples land on the inside's last column
    // and top row rather than one dot past them.
    const int w = inside.right - inside.left - 1;
    const int h = inside.bottom - inside.top - 1;
    const auto at = [&](std::size_t i) {
        // Sample i sits at x offset i * w / (points - 1), so with w 99 and 12 points sample 11
        // lands at 99; later samples fall right of the inside and the caller's clip cuts them. A
        // sample of 0 lies on the bottom row and 1 on the top row.
        return Point{inside.left + static_cast<int>(i) * w / (points - 1),
                     inside.bottom - 1 - static_cast<int>(samples[i] * h + 0.5)};
    };
    // A single sample has no segment to join, so it is set as one dot.
    if (samples.size() == 1) painter.SetPixel(at(0).x, at(0).y, kDotOn);
    for (std::size_t i = 1; i < samples.size(); ++i) painter.Line(at(i - 1), at(i), kDotOn, PenStyle::Solid);
}

void DrawGraph(Painter& painter, const ImageReader& in, const DecodedElement& e, const ElementValues* values) {
    const Rect box = GraphBox(in, e);
    // The outline takes the outermost dots; the inside is one dot smaller on every side.
    painter.FillRect(box, kDotOff);
    DrawBox(painter, box, kDotOn, PenStyle::Solid);
    if (values == nullptr) return;
    const Rect inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    // A box 2 dots or less across or down has no inside, so only its outline is drawn.
    if (inside.left >= inside.right || inside.top >= inside.bottom) return;
    ClipPainter clip(painter, inside);
    if (e.kind == ElementKind::Bar) {
        const std::uint8_t direction = in.U8(e.offset + kBarDirectionAt, "a bar's direction");
        clip.FillRect(BarFilled(inside, direction, values->BarFill(e.offset)), kDotOn);
        return;
    }
    // Any kind that reaches here other than Bar is drawn as a trend; Draw sends only Bar and Tide.
    const int points = in.U8(e.offset + kTrendPointsAt, "a trend's sample points");
    DrawTrendCurve(clip, inside, values->TrendSamples(e.offset), points);
}

// A dynamic text in the state the values choose (the first state without values), over the
// ground its longest text needs; no matching state leaves the ground clear.
void DrawDynamic(Painter& painter, const ImageReader& in, const DecodedElement& e, const ElementValues* values) {
    const RecordStart s = StartOf(in, e.offset);
    const int longest = in.U8(e.offset + kDynamicMaxLengthAt, "a dynamic text's length");
    const std::size_t states = in.U8(e.offset + kDynamicStateCountAt, "a dynamic text's state count");
    std::optional<std::size_t> state;
    // State 0 is the default only when the record has states; values replace it when given.
    if (states > 0) state = 0;
    if (values != nullptr) state = values->DynamicState(e.offset);
    std::span<const std::uint8_t> text;
    // A state at or past the count leaves the text empty, so only the cleared ground is drawn.
    if (state && *state < states) {
        // Each state entry is kDynamicStateSize bytes. Its bytes 2 and 3 give the image offset of
        // a text entry, whose byte 1 is the text length.
        const std::size_t stateAt = e.offset + kDynamicFirstStateAt + *state * kDynamicStateSize;
        const std::size_t entry = in.U16(stateAt + 2, "a dynamic text's entry offset");
        const std::size_t length = in.U8(entry + 1, "a dynamic text's entry");
        text = in.Bytes(entry + kDynamicEntryPrefix, length, "a dynamic text's entry");
    }
    DrawEncodedText(painter, in, text, s, longest * 8 * s.Scale());
}

}  // namespace

// A signed register gives one character to the sign. With decimals, one more goes to the point,
// and a further one when the decimals reach chars - 1. Width 6, signed, 2 decimals: chars 5, 2 <
// 4, so 4 digits. Width 4, unsigned, 3 decimals: 3 < 3 fails, so 2 digits.
int RegisterDigitsOfWidth(int width, int decimals, bool signedValue) {
    const int chars = width - (signedValue ? 1 : 0);
    if (decimals == 0) return chars;
    return decimals < chars - 1 ? chars - 1 : chars - 2;
}

// image_ is declared before decoded_, so it is filled first and DecodeImage checks the owned copy;
// a throw there leaves no object.
CScreenRender::CScreenRender(std::span<const std::uint8_t> image)
    : image_(image.begin(), image.end()), decoded_(DecodeImage(image_)) {}

int CScreenRender::WidthDots() const { return CanvasSize::ForProtocol(decoded_.header.protocol).WidthDots(); }

int CScreenRender::HeightDots() const { return CanvasSize::ForProtocol(decoded_.header.protocol).HeightDots(); }

void CScreenRender::Draw(std::size_t index, Painter& target, const DrawContext& fonts,
                         const ElementValues* values) const {
    const DecodedScreen& screen = decoded_.screens.at(index);
    const ImageReader in(image_, decoded_);
    // Everything is clipped to the panel, so elements placed past its edge are cut off.
    ClipPainter painter(target, {0, 0, WidthDots(), HeightDots()});
    painter.FillRect({0, 0, WidthDots(), HeightDots()}, kDotOff);
    // Elements are drawn in directory order, so a later element covers an earlier one where they
    // overlap.
    for (const DecodedElement& e : screen.elements) {
        switch (e.kind) {
            case ElementKind::Chars: DrawText(painter, in, e); break;
            case ElementKind::Register: DrawRegister(painter, in, e, fonts, values); break;
            case ElementKind::Light: DrawLight(painter, in, e, values); break;
            case ElementKind::Function: DrawKey(painter, in, e); break;
            case ElementKind::DoVuzaPic: DrawPicture(painter, in, e); break;
            case ElementKind::Bar:
            case ElementKind::Tide: DrawGraph(painter, in, e, values); break;
            case ElementKind::Dynamic: DrawDynamic(painter, in, e, values); break;
        }
    }
}

// The matrix is panel-sized; a throw from Draw leaves no result.
DotMatrix CScreenRender::Render(std::size_t index, const DrawContext& fonts, const ElementValues* values) const {
    DotMatrix dots(WidthDots(), HeightDots());
    Draw(index, dots, fonts, values);
    return dots;
}

void CScreenRender::DrawAlarmTexts(Painter& target, std::span<const std::size_t> texts) const {
    const ImageReader in(image_, decoded_);
    ClipPainter painter(target, {0, 0, WidthDots(), HeightDots()});
    painter.FillRect({0, 0, WidthDots(), HeightDots()}, kDotOff);
    int top = 0;
    for (const std::size_t index : texts) {
        // Rows starting at or below the bottom are not drawn, so a 64-dot panel shows at most four
        // texts.
        if (top >= HeightDots()) break;
        // at() raises std::out_of_range for an index past the alarm list.
        const std::size_t record = decoded_.alarmList.recordOffsets.at(index);
        const std::size_t length = in.U8(record, "an alarm text's length");
        // An alarm record starts with its length byte, and the text follows kAlarmTextPrefix bytes
        // in.
        const auto text = in.Bytes(record + kAlarmTextPrefix, length, "an alarm text");
        // Drawn with flags 0, that is at normal size and in normal colours, over the full panel
        // width.
        DrawEncodedText(painter, in, text, {{0, top}, 0}, WidthDots());
        top += kGlyphHeight;
    }
}

}  // namespace kelvo
