#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "elements/bar_tide.h"

namespace kelvo {

// Trend graph: the recent values of a register, sampled at a fixed interval.
class CTide : public CBarTide {
public:
    static constexpr SpinRange kSampleIntervalRange{1, 60000};

    // Defaults of `protocol` (reading a file, the JSON form).
    explicit CTide(int protocol);
    // A new trend dropped at a canvas point (pixels); the profile gives the default full scale.
    explicit CTide(const ProtocolContext& ctx, Point canvasPoint = {});
    CTide(int protocol, Point canvasPoint);

    const char* ClassName() const override { return "CTide"; }
    std::unique_ptr<CBase> Clone() const override;
    void Accept(ElementVisitor& visitor) override { visitor.Visit(*this); }
    void VisitFields(FieldVisitor& visitor) override;
    void VisitFields(ConstFieldVisitor& visitor) const override;
    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;
    void ComputeCompiledSize() override { compiledSize = 24; }
    void BuildCompiled(CompileContext& ctx) override;

    // Range of the sample-count box: 2 .. width - 2, never below 2 for a very narrow trend.
    SpinRange SamplePointsRange() const;

    // Set by the image builder before compiling (NumberTrendGraphs); not stored.
    std::uint8_t trendIndex = 0;
    std::uint8_t trendCount = 0;
    std::uint8_t samplePoints = 20;
    std::uint16_t sampleInterval = 5;  // seconds

protected:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
    // A sketch: dark field with an axis, its ticks and a sample curve in light dots.
    void DrawDots(Painter& painter, const DrawContext& ctx, const Rect& dots) const override;

private:
    CTide(int protocol, std::int32_t defaultFullScale, Point canvasPoint);
};

// Gives every trend graph of one screen its position among the screen's trend graphs (in list
// order) and their number, as the compiled records need them.
void NumberTrendGraphs(std::span<const std::unique_ptr<CBase>> elements);

}  // namespace kelvo
