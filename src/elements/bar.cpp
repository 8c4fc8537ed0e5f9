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

void CBar::VisitFields(FieldVisitor& v) {
    VisitCommonFields(v);
    v.Field("direction", direction);
    v.Field("subAddress", subAddress);
    // The stored size belongs to the stored direction.
    lastDirection = direction;
}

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

}  // namespace kelvo
