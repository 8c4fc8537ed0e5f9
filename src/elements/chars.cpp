/*
 * Implements the fixed-text element. It stores the text and two display flags, and keeps
 * textLength as the part of the text a record can carry; canvas size, the compiled record and
 * drawing all use that length. Compiling runs through ComputeCompiledSize, which refreshes the
 * length and sets the size, then BuildCompiled, EncodeData and Relocate, which all rely on the
 * same textLength. Loading, visiting, placing and the text-taking constructor refresh the length
 * themselves. The page setters return whether Reposition had to move the element.
 */
#include "elements/chars.h"

#include <algorithm>
#include <span>

#include "elements/record_flags.h"
#include "elements/text_drawing.h"
#include "elements/text_encoder.h"
#include "support/gbk.h"

namespace kelvo {
namespace {

// Load must skip the same 50 bytes that Store writes, or every record after this one is read from
// the wrong place.
constexpr int kReservedBytes = 50;
// The text bytes start at byte 4 of the compiled record; byte 3 holds their count.
constexpr std::size_t kTextOffset = 4;
// textLength is one byte, so at most 255 text bytes are shown and compiled.
constexpr std::size_t kMaxRecordText = 0xFF;  // the record's length byte

}  // namespace

CChars::CChars(int protocol) : CBase(ElementKind::Chars, protocol) {}

CChars::CChars(int protocol, Point canvasPoint, std::string gbkText)
    : CBase(ElementKind::Chars, protocol), text(std::move(gbkText)) {
    x = PixelsToDots(canvasPoint.x);
    y = PixelsToDots(canvasPoint.y);
    UpdateTextLength();
}

// The copy keeps the text and its length but no compiled record, so it is compiled again on its
// own.
CChars::CChars(const CChars& other) : CBase(other), textLength(other.textLength), text(other.text) {
    compiled.clear();
    compiledSize = 0;
}

template <class Self, class Visitor>
void CChars::FieldsOf(Self& self, Visitor& v) {
    self.VisitBaseFields(v);
    v.Field("doubleSize", self.doubleSize);
    v.Field("inverse", self.inverse);
    v.Text("text", self.text);
}

void CChars::VisitFields(FieldVisitor& v) {
    FieldsOf(*this, v);
    // A visitor may have replaced the text, so the length is refreshed before placing or
    // compiling.
    UpdateTextLength();
}

void CChars::VisitFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

void CChars::Store(ArchiveWriter& ar) const {
    CBase::Store(ar);
    ar.U8(doubleSize);
    ar.U8(inverse);
    ar.String(text);
    SkipReserved(ar, kReservedBytes);
}

void CChars::Load(ArchiveReader& ar) {
    CBase::Load(ar);
    doubleSize = ar.U8();
    inverse = ar.U8();
    text = ar.String();
    SkipReserved(ar, kReservedBytes);
    // The rectangle is rebuilt from the loaded x and y and the new text length.
    PlaceAtPosition();
}

// The text is cut at a character boundary: a 256-byte text of two-byte characters gives 254,
// because 255 would split a character.
void CChars::UpdateTextLength() { textLength = static_cast<std::uint8_t>(GbkPrefixLength(text, kMaxRecordText)); }

void CChars::ComputeCompiledSize() {
    UpdateTextLength();
    // Example: a 6-byte text gives a 10-byte record.
    compiledSize = static_cast<std::uint16_t>(textLength + kTextOffset);
}

void CChars::BuildCompiled(CompileContext& ctx) {
    CBase::BuildCompiled(ctx);
    // The base gives a shorter record when compiledSize was not computed, so nothing past it is
    // written.
    if (compiled.size() < kTextOffset) return;
    namespace rf = record_flags;
    compiled[rf::kAt] =
        static_cast<std::uint8_t>(rf::When(inverse, rf::kInverse) | rf::When(doubleSize, rf::kDoubleSize));
    compiled[3] = textLength;
}

void CChars::EncodeData(ImageTables& tables) {
    // Only the shown prefix is encoded, so the data agrees with the length in byte 3.
    EncodeText(tables, compiled, std::string_view(text).substr(0, textLength), kTextOffset, 0);
}

void CChars::Relocate(RelocationBases& bases) {
    // An empty text leaves exactly 4 bytes and nothing to relocate.
    if (compiled.size() <= kTextOffset) return;
    RelocateText(std::span(compiled).subspan(kTextOffset), bases.glyphBase, textLength);
}

void CChars::Place(int left, int top) {
    UpdateTextLength();
    const int scale = doubleSize ? 2 : 1;
    // Each text byte is one cell wide. Example: 6 bytes at double size give 12 cell widths by 2
    // cell heights.
    rect = {left, top, left + textLength * scale * kCellWidthPixels, top + scale * kCellHeightPixels};
}

PositionLimits CChars::PositionLimitsOn(CanvasSize canvas) const {
    // The limits come from the current rectangle converted back to dots, so Place must have run
    // with the current text and size.
    return PositionBoxLimits(canvas, PixelsToDots(rect.right - rect.left), PixelsToDots(rect.bottom - rect.top));
}

void CChars::SetPosition(int xDots, int yDots) {
    x = xDots;
    y = yDots;
    // Only the rectangle follows; the element is not moved back onto the canvas here.
    Place(DotsToPixels(x), DotsToPixels(y));
}

bool CChars::SetText(std::string_view gbkText, CanvasSize canvas) {
    text = CutGbkText(gbkText, kCharsTextLimit);
    return Reposition(canvas);
}

bool CChars::SetDoubleSize(bool on, CanvasSize canvas) {
    doubleSize = on ? 1 : 0;
    return Reposition(canvas);
}

void CChars::DrawDots(Painter& painter, const DrawContext& ctx, const Rect& dots) const {
    const std::string_view shown = std::string_view(text).substr(0, textLength);
    DrawPanelText(painter, ctx, {dots.left, dots.top}, shown, doubleSize != 0, inverse != 0, dots.right - dots.left);
}

}  // namespace kelvo
