#include "elements/tide.h"

#include <algorithm>
#include <vector>

namespace kelvo {
namespace {
constexpr int kTideReserved = 99;
}  // namespace

CTide::CTide(int protocol, std::int32_t defaultFullScale, Point canvasPoint)
    : CBarTide(ElementKind::Trend, protocol, defaultFullScale) {
    StartNewGraph(96, canvasPoint);
}

CTide::CTide(int protocol) : CTide(protocol, DefaultFullScale(protocol), Point{}) {}

CTide::CTide(const ProtocolContext& ctx, Point canvasPoint) : CTide(ctx.protocol, DefaultFullScale(ctx), canvasPoint) {}

CTide::CTide(int protocol, Point canvasPoint) : CTide(protocol, DefaultFullScale(protocol), canvasPoint) {}

std::unique_ptr<CBase> CTide::Clone() const {
    auto copy = std::make_unique<CTide>(*this);
    copy->ForgetCompiled();
    copy->trendIndex = 0;
    copy->trendCount = 0;
    return copy;
}

void CTide::VisitFields(FieldVisitor& v) {
    VisitCommonFields(v);
    v.Field("sampleInterval", sampleInterval);
    v.Field("samplePoints", samplePoints);
    v.Field("subAddress", subAddress);
}

void CTide::Store(ArchiveWriter& ar) const {
    CBarTide::Store(ar);
    ar.U16(sampleInterval);
    ar.U8(samplePoints);
    ar.U8(subAddress);
    SkipReserved(ar, kTideReserved);
}

void CTide::Load(ArchiveReader& ar) {
    CBarTide::Load(ar);
    sampleInterval = ar.U16();
    samplePoints = ar.U8();
    subAddress = ar.U8();
    SkipReserved(ar, kTideReserved);
    PlaceAtPosition();
}

void CTide::BuildCompiled(CompileContext& ctx) {
    CBarTide::BuildCompiled(ctx);
    compiled[19] = samplePoints;
    PutU16BE(compiled, 20, sampleInterval);
    compiled[22] = trendCount;
    compiled[23] = trendIndex;
}

SpinRange CTide::SamplePointsRange() const { return {2, std::max(2, width - 2)}; }

void NumberTrendGraphs(std::span<const std::unique_ptr<CBase>> elements) {
    std::vector<CTide*> trends;
    for (const auto& element : elements) {
        if (auto* trend = dynamic_cast<CTide*>(element.get())) trends.push_back(trend);
    }
    for (std::size_t i = 0; i < trends.size(); ++i) {
        trends[i]->trendIndex = static_cast<std::uint8_t>(i);
        trends[i]->trendCount = static_cast<std::uint8_t>(trends.size());
    }
}

}  // namespace kelvo
