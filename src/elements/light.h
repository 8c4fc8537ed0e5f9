#pragma once
#include <cstdint>
#include <memory>

#include "elements/light_func.h"

namespace kelvo {

// An indicator light: shows one PLC bit as a round or square lamp.
class CLight : public CLightFunc {
public:
    static constexpr std::uint8_t kRound = 0;
    static constexpr std::uint8_t kSquare = 1;
    static constexpr std::uint16_t kCompiledSize = 12;
    static constexpr int kReservedBytes = 50;

    // The defaults of a new light under `protocol`, at the canvas origin.
    explicit CLight(int protocol);
    // A new light dropped at a canvas point (pixels).
    CLight(Point canvasPoint, int protocol);

    const char* ClassName() const override { return "CLight"; }
    std::unique_ptr<CBase> Clone() const override;
    void Accept(ElementVisitor& visitor) override { visitor.Visit(*this); }
    void VisitFields(FieldVisitor& visitor) override;
    void VisitFields(ConstFieldVisitor& visitor) const override;

    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;

    // 16 x 16 dots, 32 x 32 with double size.
    void Place(int left, int top) override;
    void ComputeCompiledSize() override { compiledSize = kCompiledSize; }
    void BuildCompiled(CompileContext& ctx) override;
    // A shape past square is drawn and compiled as square.
    std::vector<StoredValueNote> UnusualValues() const override;

    // Canvas picture: the lamp in its shape, on a light ground for negative logic.
    std::int32_t PictureId() const;
    // Panel lamp glyph for the bit's state 0 or 1: (outline, filled) for positive logic, swapped
    // for negative logic.
    std::uint8_t LampGlyph(int state) const;
    // The area code compiled for the light (protocol 31: the variable type).
    std::uint8_t AreaCodeFor(const ProtocolContext& ctx) const;

    // Property page rules.
    // Range of the offset spin: 0 .. 8 x (bytes of a register of the area) - 1.
    Range BitOffsetRange(const ProtocolContext& ctx) const;
    // Protocol 31: takes the variable type and number of the chosen module variable and the module
    // address; nothing under other protocols.
    void ApplyNamedVariable(const ProtocolContext& ctx);

    std::uint16_t namedRegisterCode = 0;
    std::uint8_t namedRegisterType = 0;
    std::uint8_t bitOffset = 0;

protected:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
    std::uint8_t SymbolCount() const override { return 2; }
    // The shape's filled lamp glyph, on a dark ground for positive and a light one for negative logic.
    void DrawDots(Painter& painter, const DrawContext& ctx, const Rect& dots) const override;
};

}  // namespace kelvo
