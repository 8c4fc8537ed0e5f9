#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "elements/base.h"

namespace kelvo {

class Prompter;

// The number a register shows before any PLC data: digits 1, 2, ... with the decimal point and a
// leading "-" when signed, e.g. "-123.45".
std::string RegisterSampleText(int digits, int decimals, bool signedValue);

// A PLC register shown as a number with fixed digits and decimals; optionally entered by the
// operator within limits and scaled from raw to engineering values.
class CRegister final : public CBase {
public:
    static constexpr int kReservedBytes = 99;
    // Files up to this format version end the record before sub-type and the protocol-31 fields.
    static constexpr int kLastVersionWithoutVariables = 10;
    // Record without limits; input limits add 8 bytes, engineering limits 8 more.
    static constexpr std::uint16_t kBaseRecordSize = 11;
    static constexpr std::uint8_t kMinDigits = 1;
    static constexpr std::uint8_t kMaxDigits = 10;
    static constexpr std::uint8_t kMaxDecimals = 10;
    // Protocol 7 counts its registers in octal; its first data register is 1024 (octal 2000).
    static constexpr std::uint16_t kProtocol7Address = 1024;

    // The defaults of a new register under `protocol`, at the canvas origin.
    explicit CRegister(int protocol);
    // A new register dropped at a canvas point (pixels).
    CRegister(const ProtocolContext& ctx, Point canvasPoint);
    // The copy the screen copy command makes: every field, no compiled record.
    CRegister(const CRegister& other);
    CRegister& operator=(const CRegister&) = delete;

    const char* ClassName() const override { return "CRegister"; }
    std::unique_ptr<CBase> Clone() const override { return std::make_unique<CRegister>(*this); }
    void Accept(ElementVisitor& visitor) override { visitor.Visit(*this); }
    void VisitFields(FieldVisitor& visitor) override;
    void VisitFields(ConstFieldVisitor& visitor) const override;

    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;

    void ComputeCompiledSize() override;
    // Corrects the input limits first (reported in ctx.flags.rawDataCheck) and reports a password
    // in ctx.flags.passwordInUse.
    void BuildCompiled(CompileContext& ctx) override;
    void Place(int left, int top) override;

    // Place, telling the user "寄存器出现错误" when the decimals exceed the digits.
    void PlaceReporting(int left, int top, Prompter& prompter);
    bool DecimalsExceedDigits() const { return decimals > digits; }
    // Characters the canvas gives the number; a decimal part longer than the digits counts none.
    int CanvasWidthChars() const;
    // Characters the panel reserves (record byte 9), with a leading "0." when decimals >= digits.
    std::uint8_t RecordWidthChars() const;
    // The number the canvas shows: digits 1, 2, ... with the decimal point, e.g. "-123.45".
    std::string SampleText() const;
    // Area code of the record: the register area's code, or the variable type under protocol 31.
    std::uint8_t RecordAreaCode(const ProtocolContext& ctx) const;
    // Makes inputUpper greater than inputLower (as the sign says); true when something changed.
    bool FixInputLimits();

    std::uint8_t decimals = 0;
    std::uint8_t digits = 5;
    std::uint8_t password = 0;
    std::uint8_t dataMode = 0;  // 0 raw data, 1 engineering data
    std::uint8_t entry = 0;
    std::uint8_t limitsOn = 0;
    std::int32_t inputUpper = 65535;
    std::int32_t inputLower = 0;
    std::int32_t engUpper = 65535;
    std::int32_t engLower = 0;
    // Protocol 31 only: module code << 8 | module number, and the variable's type code.
    std::uint16_t variableAddress = 0;
    std::uint8_t variableType = 0;

protected:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
    // SampleText dot by dot from the panel's glyphs.
    void DrawDots(Painter& painter, const DrawContext& ctx, const Rect& dots) const override;

private:
    // The new-register defaults that depend on the protocol and its register areas.
    void SetNewDefaults(int protocol, unsigned bytesPerRegister);
};

}  // namespace kelvo
