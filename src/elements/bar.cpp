#include "elements/bar.h"

#include <string>
#include <utility>

namespace kelvo {
namespace {
constexpr int kBarReserved = 99;
}  // namespace

CBar::CBar(int protocol, std::int32_t defaultFullScale, Point canvasPoint)
    : CBarTide(ElementKind::Bar, protocol, defaultFullScale) {
    StartNewGraph(16, canvasPoint);
}

CBar::CBar(int protocol) : CBar(protocol, DefaultFullScale(protocol), Point{}) {}

CBar::CBar(const ProtocolContext& ctx, Point canvasPoint) : CBar(ctx.protocol, DefaultFullScale(ctx), canvasPoint) {}

CBar::CBar(int protocol, Point canvasPoint) : CBar(protocol, DefaultFullScale(protocol), canvasPoint) {}

std::unique_ptr<CBase> CBar::Clone() const {
    auto copy = std::make_unique<CBar>(*this);
    copy->ForgetCompiled();
    return copy;
}

template <class Self, class Visitor>
void CBar::FieldsOf(Self& self, Visitor& v) {
    self.VisitCommonFields(v);
    v.Field("direction", self.direction);
    v.Field("subAddress", self.subAddress);
}

void CBar::VisitFields(FieldVisitor& v) {
    FieldsOf(*this, v);
    // The stored size belongs to the stored direction.
    lastDirection = direction;
}

void CBar::VisitFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

void CBar::Store(ArchiveWriter& ar) const {
    CBarTide::Store(ar);
    ar.U8(direction);
    ar.U8(subAddress);
    SkipReserved(ar, kBarReserved);
}

void CBar::Load(ArchiveReader& ar) {
    CBarTide::Load(ar);
    // Kept as stored, also past the four the page offers (UnusualValues).
    direction = ar.U8();
    subAddress = ar.U8();
    SkipReserved(ar, kBarReserved);
    // The stored width and height are laid out for the stored direction.
    lastDirection = direction;
    PlaceAtPosition();
}

void CBar::BuildCompiled(CompileContext& ctx) {
    CBarTide::BuildCompiled(ctx);
    compiled[19] = DirectionByte();
}

std::vector<StoredValueNote> CBar::UnusualValues() const {
    if (direction <= kRight) return {};
    const auto effect =
        direction < 8 ? StoredValueNote::Effect::CompiledAsStored : StoredValueNote::Effect::RefusedAtCompile;
    return {{"direction", "方向", direction, kRight + 1, effect}};
}

std::uint8_t CBar::DirectionByte() const { return direction < 8 ? static_cast<std::uint8_t>(1u << direction) : 0; }

bool CBar::TurnTo(std::uint8_t newDirection) {
    direction = newDirection;
    // Bit 1 tells lying (left, right) from upright (up, down).
    const bool swap = ((newDirection ^ lastDirection) & 0x02) != 0;
    if (swap) std::swap(width, height);
    lastDirection = newDirection;
    return swap;
}

namespace {

// The share of the body the sketch fills, in eighths.
constexpr int kSketchFillEighths = 5;

}  // namespace

void CBar::DrawDots(Painter& painter, const DrawContext&, const Rect& dots) const {
    painter.FillRect(dots, kDotOff);
    DrawFrame(painter, dots.left, dots.top, dots.right, dots.bottom);
    const Rect inner = dots.Inflated(-1);
    // Ticks at 0, a quarter, a half, three quarters and the full length: along the left side of a
    // bar taller than wide, along the bottom otherwise; the body keeps a dot of ground around it.
    const bool upright = dots.bottom - dots.top > dots.right - dots.left;
    Rect body = inner.Inflated(-1);
    if (upright) {
        const int length = inner.bottom - inner.top;
        for (int k = 0; k <= 4; ++k) {
            const int y = inner.bottom - 1 - (length - 1) * k / 4;
            painter.Line({inner.left, y}, {inner.left + 1, y}, kDotOn, PenStyle::Solid);
        }
        body.left = inner.left + 3;
    } else {
        const int length = inner.right - inner.left;
        for (int k = 0; k <= 4; ++k) {
            const int x = inner.left + (length - 1) * k / 4;
            painter.Line({x, inner.bottom - 1}, {x, inner.bottom - 2}, kDotOn, PenStyle::Solid);
        }
        body.bottom = inner.bottom - 3;
    }
    if (body.right <= body.left || body.bottom <= body.top) return;
    const int tall = (body.bottom - body.top) * kSketchFillEighths / 8;
    const int wide = (body.right - body.left) * kSketchFillEighths / 8;
    Rect filled = body;
    // A direction past the four of the page draws as up.
    switch (direction) {
        case kDown: filled.bottom = body.top + tall; break;
        case kLeft: filled.left = body.right - wide; break;
        case kRight: filled.right = body.left + wide; break;
        default: filled.top = body.bottom - tall; break;
    }
    painter.FillRect(filled, kDotOn);
}

}  // namespace kelvo
