#pragma once
#include <cstdint>
#include <optional>

#include "elements/base.h"
#include "elements/plc_address.h"
#include "elements/register_limits.h"
#include "protocols/protocol_context.h"

namespace kelvo {

// What bar graphs and trend graphs share: a rectangle sized in dots that scales one PLC register
// between a zero-scale and a full-scale raw value.
class CBarTide : public CBase {
public:
    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;
    // rect := (left, top) plus width and height converted to pixels.
    void Place(int left, int top) override;
    // Fills bytes 2..18; kinds size the record first and add their own tail.
    void BuildCompiled(CompileContext& ctx) override;

    // Makes the full scale lie above the zero scale under the element's signedness; true when
    // something had to change. The compile step runs it and reports a change as raw-data check 3.
    bool FixScales();

    std::int32_t fullScale = 0;
    std::int32_t zeroScale = 0;
    std::uint8_t height = 48;
    std::uint8_t width = 0;
    std::uint16_t namedRegisterCode = 0;  // protocol 31: module address
    std::uint8_t namedRegisterType = 0;   // protocol 31: variable type, compiled as the area code

protected:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
    // CBase defaults, then the graphs' own: unsigned, one register, address 0 (module 1 and
    // variable number 5 under protocol 31).
    CBarTide(ElementKind kind, int protocol, std::int32_t defaultFullScale);
    CBarTide(const CBarTide&) = default;
    CBarTide& operator=(const CBarTide&) = default;
    // What a new graph of `graphWidth` dots does at a canvas point (called by the kinds'
    // constructors, where Place is their own).
    void StartNewGraph(std::uint8_t graphWidth, Point canvasPoint);

    // x and y, then every field of the shared record part.
    void VisitCommonFields(FieldVisitor& visitor);
    void VisitCommonFields(ConstFieldVisitor& visitor) const;
    // Drops what a copy must not carry: the compiled record and the fields the copy leaves out.
    void ForgetCompiled();

private:
    AddressBlock CompiledAddressBlock(const ProtocolContext& ctx) const;
};

// Default full scale: every bit of one register of the first word area (32 bits under protocol 31).
std::int32_t DefaultFullScale(const ProtocolContext& ctx);
// The same with the profile of `protocol`.
std::int32_t DefaultFullScale(int protocol);

// ---- Rules of the shared property page, applied to the element's data ----

// An inclusive range of a number box.
struct SpinRange {
    int low = 0;
    int high = 0;
    bool operator==(const SpinRange&) const = default;
};

// Position and size boxes: x and y as every page has them (PositionBoxLimits); width 16 .. panel
// width - x, height 16 .. 64 - y.
struct LayoutRanges {
    SpinRange x, y, width, height;
};
LayoutRanges BarTideLayoutRanges(const CBarTide& element, CanvasSize canvas);

// Range of both scale edits: the values of n registers of T bytes (T from the area code, from the
// variable type under protocol 31), signed or not, at most 32 bits. Under protocols 20 and 23 a
// "C_double" area sets registerCount := 2 and gives 200..255.
LimitRange ScaleEditRange(const ProtocolContext& ctx, CBarTide& element);

// The range the scale boxes of the page take: 32 bits for wide data, else ScaleEditRange; the
// register count taken as the count rule fixes it.
LimitRange ScaleBoxRange(const ProtocolContext& ctx, const CBarTide& element);

// True when the scale values span 32 bits (4-byte area or two or more registers): the range no
// longer bounds them and the edit texts are read as numbers.
bool ScaleDataIsWide(const ProtocolContext& ctx, const CBarTide& element);
// Wide data or protocol 31: a typed scale text goes through ParseWideLimit, and a refused text
// puts the last valid value back.
bool ScaleEditsReadText(const ProtocolContext& ctx, const CBarTide& element);

// Re-reads both scales after the signed option, the area or the register count changed;
// `wasSigned` is how the edits showed them before. Wide data is kept within 32 bits of the new
// signedness (-2147483647..2147483647 or 0..4294967295), other data is brought into the new
// ScaleEditRange.
void RereadScales(const ProtocolContext& ctx, CBarTide& element, bool wasSigned);

// The scale edits are disabled on a "6x" area.
bool ScaleEditsEnabled(const ProtocolContext& ctx, const CBarTide& element);

// Double counters: outside "D" and "SD" the register count is fixed to 1 (2 for "C_double") and
// its edit disabled. The fixed count; nullopt where the user chooses it.
std::optional<std::uint8_t> FixedGraphRegisterCount(const ProtocolContext& ctx, const CBarTide& element);
// Applies that count. Returns whether the register-count edit is editable.
bool ApplyRegisterCountRule(const ProtocolContext& ctx, CBarTide& element);

// Mode radio buttons: stores the mode; HEX/BCD (0) clears the signed option. Returns whether the
// signed check box is enabled.
bool ApplyMode(CBarTide& element, std::uint8_t mode);

// Protocol 31, filling the page: the variable type and number of the chosen module variable.
void ApplyNamedVariable(const ProtocolContext& ctx, CBarTide& element);
// Protocol 31, module or module number changed: the variable as above and the module address.
void ApplyModuleChange(const ProtocolContext& ctx, CBarTide& element);

}  // namespace kelvo
