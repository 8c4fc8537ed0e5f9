/*
 * CTide is a trend-graph element built on CBarTide; this file gives its construction, copying,
 * archive and compiled-record layout, and canvas picture. Every constructor ends in the one that
 * takes protocol, full scale and canvas point. The archive extends the CBarTide data with
 * interval, sample points, sub-address and reserved bytes. The compiled record adds sample points,
 * interval and the trend numbering that NumberTrendGraphs assigns across all elements, so the
 * record carries whatever numbering was last assigned.
 */
#include "elements/tide.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace kelvo {
namespace {
constexpr int kTideReserved = 99;
}  // namespace

CTide::CTide(int protocol, std::int32_t defaultFullScale, Point canvasPoint)
    : CBarTide(ElementKind::Tide, protocol, defaultFullScale) {
    StartNewGraph(96, canvasPoint);
}

CTide::CTide(int protocol) : CTide(protocol, DefaultFullScale(protocol), Point{}) {}

CTide::CTide(const ProtocolContext& ctx, Point canvasPoint) : CTide(ctx.protocol, DefaultFullScale(ctx), canvasPoint) {}

CTide::CTide(int protocol, Point canvasPoint) : CTide(protocol, DefaultFullScale(protocol), canvasPoint) {}

std::unique_ptr<CBase> CTide::Clone() const {
    // A clone drops the compiled record and its trend numbering, and counts as unnumbered until
    // NumberTrendGraphs runs again.
    auto copy = std::make_unique<CTide>(*this);
    copy->ForgetCompiled();
    copy->trendIndex = 0;
    copy->trendCount = 0;
    return copy;
}

template <class Self, class Visitor>
void CTide::FieldsOf(Self& self, Visitor& v) {
    self.VisitCommonFields(v);
    v.Field("sampleInterval", self.sampleInterval);
    v.Field("samplePoints", self.samplePoints);
    v.Field("subAddress", self.subAddress);
}

void CTide::VisitFields(FieldVisitor& v) { FieldsOf(*this, v); }

void CTide::VisitFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

void CTide::Store(ArchiveWriter& ar) const {
    CBarTide::Store(ar);
    ar.U16(sampleInterval);
    ar.U8(samplePoints);
    ar.U8(subAddress);
    // Store writes the same reserved count that Load skips, so both sides must change together.
    SkipReserved(ar, kTideReserved);
}

void CTide::Load(ArchiveReader& ar) {
    CBarTide::Load(ar);
    sampleInterval = ar.U16();
    samplePoints = ar.U8();
    subAddress = ar.U8();
    SkipReserved(ar, kTideReserved);
    // Placement waits until every field has been read.
    PlaceAtPosition();
}

void CTide::BuildCompiled(CompileContext& ctx) {
    CBarTide::BuildCompiled(ctx);
    // Sample points go at byte 19, the big-endian interval at 20-21, then count and index at 22
    // and 23, overwriting whatever the base build put there.
    compiled[19] = samplePoints;
    PutU16BE(compiled, 20, sampleInterval);
    compiled[22] = trendCount;
    compiled[23] = trendIndex;
}

// Example: width 50 gives [2, 48]; a width under 4 still allows exactly 2.
SpinRange CTide::SamplePointsRange() const { return {2, std::max(2, width - 2)}; }

void NumberTrendGraphs(std::span<const std::unique_ptr<CBase>> elements) {
    // Indexes follow the order of `elements`; both index and count are truncated to one byte.
    std::vector<CTide*> trends;
    for (const auto& element : elements) {
        if (auto* trend = dynamic_cast<CTide*>(element.get())) trends.push_back(trend);
    }
    for (std::size_t i = 0; i < trends.size(); ++i) {
        trends[i]->trendIndex = static_cast<std::uint8_t>(i);
        trends[i]->trendCount = static_cast<std::uint8_t>(trends.size());
    }
}

void CTide::DrawDots(Painter& painter, const DrawContext&, const Rect& dots) const {
    painter.FillRect(dots, kDotOn);
    const int w = dots.right - dots.left;
    const int h = dots.bottom - dots.top;
    // A box under 8 dots either way shows only the filled field.
    if (w < 8 || h < 8) return;  // too small for more than the field
    const int axis = dots.left + 3;
    painter.Line({axis, dots.top + 2}, {axis, dots.bottom - 3}, kDotOff, PenStyle::Solid);
    for (int k = 1; k <= 3; ++k) {
        // Three ticks at a quarter, a half and three quarters of the height.
        const int y = dots.top + h * k / 4;
        painter.Line({axis - 1, y}, {axis + 1, y}, kDotOff, PenStyle::Solid);
    }
    // Five fixed points scaled to the box. Example: a 40 x 32 box puts the middle point at left +
    // 20, top + 20.
    const Point curve[] = {{axis + 1, dots.top + h * 3 / 4},
                           {dots.left + w / 4, dots.top + h / 2},
                           {dots.left + w / 2, dots.top + h * 5 / 8},
                           {dots.left + w * 3 / 4, dots.top + h / 4},
                           {dots.right - 3, dots.top + h * 3 / 8}};
    for (std::size_t i = 1; i < std::size(curve); ++i) painter.Line(curve[i - 1], curve[i], kDotOff, PenStyle::Solid);
}

}  // namespace kelvo
