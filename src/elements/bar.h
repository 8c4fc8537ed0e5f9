#pragma once
#include <cstdint>
#include <memory>

#include "elements/bar_tide.h"

namespace kelvo {

// Bar graph: a register value shown as a bar growing up, down, left or right.
class CBar : public CBarTide {
public:
    static constexpr std::uint8_t kUp = 0;
    static constexpr std::uint8_t kDown = 1;
    static constexpr std::uint8_t kLeft = 2;
    static constexpr std::uint8_t kRight = 3;

    // Defaults of `protocol` (reading a file, the JSON form).
    explicit CBar(int protocol);
    // A new bar dropped at a canvas point (pixels); the profile gives the default full scale.
    explicit CBar(const ProtocolContext& ctx, Point canvasPoint = {});
    CBar(int protocol, Point canvasPoint);

    const char* ClassName() const override { return "CBar"; }
    std::unique_ptr<CBase> Clone() const override;
    void Accept(ElementVisitor& visitor) override { visitor.Visit(*this); }
    void VisitFields(FieldVisitor& visitor) override;
    void VisitFields(ConstFieldVisitor& visitor) const override;
    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;
    void ComputeCompiledSize() override { compiledSize = 20; }
    void BuildCompiled(CompileContext& ctx) override;
    // Directions 4 to 7 compile as stored (2^direction); from 8 on byte 19 cannot carry them.
    std::vector<StoredValueNote> UnusualValues() const override;

    // Direction combo: a turn between upright and lying swaps width and height; the page then
    // calls Reposition and shows the new size. True when they were swapped.
    bool TurnTo(std::uint8_t newDirection);
    // Byte 19 of the record: 1 up, 2 down, 4 left, 8 right.
    std::uint8_t DirectionByte() const;

    std::uint8_t lastDirection = kUp;  // the direction width and height are laid out for
    std::uint8_t direction = kUp;

protected:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
    // A sketch: frame, scale ticks and a part filled from the end the bar grows from.
    void DrawDots(Painter& painter, const DrawContext& ctx, const Rect& dots) const override;

private:
    CBar(int protocol, std::int32_t defaultFullScale, Point canvasPoint);
};

}  // namespace kelvo
