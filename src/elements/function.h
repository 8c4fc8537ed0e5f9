#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "elements/light_func.h"

namespace kelvo {

// A function key: binds one of the panel's 20 keys, on one screen, to setting a coil, jumping
// to a screen or writing a register, and shows the key's symbol.
class CFunction : public CLightFunc {
public:
    static constexpr std::uint8_t kKeyCount = 20;
    // Key symbol number of the pointing hand in the image's key glyph list.
    static constexpr std::uint8_t kHandSymbol = 20;
    static constexpr int kReservedBytes = 98;

    // `action`
    static constexpr std::uint8_t kSetCoil = 0;
    static constexpr std::uint8_t kScreenJump = 1;
    static constexpr std::uint8_t kSetRegister = 2;
    static constexpr std::uint8_t kNoAction = 3;
    // `coilOperation`
    static constexpr std::uint8_t kCoilOn = 0;
    static constexpr std::uint8_t kCoilOff = 1;
    static constexpr std::uint8_t kCoilInvert = 2;
    static constexpr std::uint8_t kCoilMomentary = 3;
    // `jumpKind`
    static constexpr std::uint8_t kJumpToScreen = 0;
    static constexpr std::uint8_t kJumpToAlarmList = 1;
    static constexpr std::uint8_t kJumpToTimeDate = 2;
    // `SetMode` selectors
    static constexpr int kModeAction = 1;
    static constexpr int kModeCoilOperation = 2;
    static constexpr int kModeJumpKind = 3;

    static constexpr Range kJumpScreenRange{1, 65535};

    // The code the panel reports for a key number; 0xFF for a number that is not a key.
    static std::uint8_t KeyCode(std::uint8_t keyNumber);
    // The key's text in the key combo (UTF-8), in key-number order; empty for a number that is not a key.
    static std::string_view KeyName(std::uint8_t keyNumber);

    // The defaults of a new key under `protocol`, at the canvas origin.
    explicit CFunction(int protocol);
    // A new key dropped at a canvas point (pixels).
    CFunction(Point canvasPoint, int protocol);

    const char* ClassName() const override { return "CFunction"; }
    std::unique_ptr<CBase> Clone() const override;
    void Accept(ElementVisitor& visitor) override { visitor.Visit(*this); }
    void VisitFields(FieldVisitor& visitor) override;
    void VisitFields(ConstFieldVisitor& visitor) const override;

    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;

    // which 1 sets `action`, 2 `coilOperation`, 3 `jumpKind`; other values change nothing.
    void SetMode(int value, int which) override;
    // One symbol (16 x 16 dots) wide, two with the hand; doubled with double size.
    void Place(int left, int top) override;
    void ComputeCompiledSize() override;
    void BuildCompiled(CompileContext& ctx) override;
    // Adds the hand and the key to the image's key glyph list and writes their indices.
    void EncodeData(ImageTables& tables) override;
    // Moves the glyph indices past the glyphs that come before the key glyphs in the image.
    void Relocate(RelocationBases& bases) override;
    // A key number past the 20 keys has no key code: the build refuses it.
    std::vector<StoredValueNote> UnusualValues() const override;

    // Canvas pictures: the key (dotted outline when invisible) and the hand.
    std::int32_t KeyPictureId() const;
    std::int32_t HandPictureId() const;

    // Property page rules.
    // Bits of the value that set register writes (and set coil sends along).
    int ValueBits(const ProtocolContext& ctx) const;
    // Range of `setValue` for the area and the number format (`keyAction`).
    Range SetValueRange(const ProtocolContext& ctx) const;
    // An entered value limited to the range, as stored (the 32 bits the panel receives).
    std::int32_t ClampSetValue(std::int64_t entered, const ProtocolContext& ctx) const;
    // The chosen number format: `keyAction` and the flags that follow from it.
    void ApplyNumberFormat(std::uint8_t formatIndex);
    // An invisible key shows neither hand nor inverse nor double size.
    void ApplyInvisible();
    // Protocol 1 has no coil to set and no time/date screen.
    void ApplyProtocolRestrictions(int protocol);
    // Protocol 31: the variable type and number of the chosen module variable for the action, and
    // the module address; nothing under other protocols.
    void ApplyNamedVariable(const ProtocolContext& ctx);
    bool JumpScreenEnabled() const { return jumpKind == kJumpToScreen; }

    std::uint8_t hand = 0;
    std::uint8_t invisible = 0;
    std::uint8_t password = 0;
    std::uint8_t action = 0;
    std::uint8_t coilOperation = 0;
    std::uint8_t jumpKind = 0;
    std::uint16_t jumpScreen = 0;
    std::int32_t setValue = 0;
    std::uint16_t namedRegisterCode = 0;
    std::uint8_t namedRegisterTypeRegister = 0;
    std::uint8_t namedRegisterTypeCoil = 0;
    std::uint8_t formatSigned = 0;
    std::uint8_t formatHex = 0;  // not stored

protected:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
    std::uint8_t SymbolCount() const override { return kKeyCount; }
    // The hand and the key glyph as the panel draws them (inverse swaps dots and ground); an
    // invisible key only as a dotted outline, so that it can still be found on the canvas.
    void DrawDots(Painter& painter, const DrawContext& ctx, const Rect& dots) const override;

private:
    // Bytes 3 to 8 for set coil and set register.
    AddressBlock ActionAddressBlock(const ProtocolContext& ctx) const;
};

}  // namespace kelvo
