/*
 * Turns raw register values into the text a register shows, and typed numbers back into raw
 * values. FormatRegister takes the raw value through ValueOf, optional engineering scaling, then
 * DecimalText or HexText. TypedToRaw reverses the scaling and checks the range. DigitsLimit
 * decides when a value needs more digits than the field has, and PadLeft right-aligns within the
 * width, with stars on overflow.
 */
#include "sim/register_format.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace kelvo {
namespace {

// Limits are stored as int32. For an unsigned register the bits are read as uint32, so -1 becomes
// 4294967295.
std::int64_t Limit(const SimRegister& reg, std::int32_t v) {
    return reg.signedValue ? std::int64_t{v} : std::int64_t{static_cast<std::uint32_t>(v)};
}

}  // namespace

// base^n, held at the largest int64 where it would pass it (a record may ask for 255 digits).
std::int64_t DigitsLimit(int base, int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) {
        // Tested before multiplying, so p never overflows.
        if (p > std::numeric_limits<std::int64_t>::max() / base) return std::numeric_limits<std::int64_t>::max();
        p *= base;
    }
    return p;
}

namespace {

std::int64_t RoundedRatio(long double v) { return static_cast<std::int64_t>(std::llround(v)); }

// raw -> engineering; a degenerate raw range shows the lower engineering value.
std::int64_t ToEngineering(const SimRegister& reg, std::int64_t raw) {
    const std::int64_t inLow = Limit(reg, reg.inputLower);
    const std::int64_t inHigh = Limit(reg, reg.inputUpper);
    const std::int64_t engLow = reg.engLower;
    const std::int64_t engHigh = reg.engUpper;
    // For raw 0 to 4000 scaled to 0 to 100, raw 2000 gives 0 + round(2000*100/4000) = 50.
    if (inHigh == inLow) return engLow;
    return engLow + RoundedRatio(static_cast<long double>(raw - inLow) * (engHigh - engLow) / (inHigh - inLow));
}

std::optional<std::int64_t> FromEngineering(const SimRegister& reg, std::int64_t eng) {
    const std::int64_t inLow = Limit(reg, reg.inputLower);
    const std::int64_t inHigh = Limit(reg, reg.inputUpper);
    const std::int64_t engLow = reg.engLower;
    const std::int64_t engHigh = reg.engUpper;
    // A flat engineering range cannot be scaled back, so the typed value is refused.
    if (engHigh == engLow) return std::nullopt;
    return inLow + RoundedRatio(static_cast<long double>(eng - engLow) * (inHigh - inLow) / (engHigh - engLow));
}

std::string Stars(int width) { return std::string(static_cast<std::size_t>(width), '*'); }

std::string PadLeft(std::string text, int width) {
    // Text wider than the field shows as stars of the field's width.
    if (static_cast<int>(text.size()) > width) return Stars(width);
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// Digits with the point `decimals` from the right, "0." in front when all digits are decimals.
std::string WithPoint(std::string digits, int decimals) {
    if (decimals <= 0) return digits;
    while (static_cast<int>(digits.size()) <= decimals) digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - decimals, '.');
    return digits;
}

std::string DecimalText(const SimRegister& reg, std::int64_t v) {
    const std::uint64_t magnitude = v < 0 ? static_cast<std::uint64_t>(-v) : static_cast<std::uint64_t>(v);
    // Testing the magnitude gives negative values the same digit count. With 3 digits, 1000 or
    // -1000 shows as stars.
    if (magnitude >= static_cast<std::uint64_t>(DigitsLimit(10, reg.digits))) return Stars(reg.width);
    std::string text = WithPoint(std::to_string(magnitude), reg.decimals);
    if (v < 0) text.insert(text.begin(), '-');
    return PadLeft(text, reg.width);
}

std::string HexText(const SimRegister& reg, std::uint64_t v) {
    // At 16 digits or more the test is skipped, since DigitsLimit is capped there. The format pads
    // with zeros to the register's digit count.
    if (reg.digits < 16 && v >= static_cast<std::uint64_t>(DigitsLimit(16, reg.digits))) return Stars(reg.width);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%0*llX", reg.digits, static_cast<unsigned long long>(v));
    return PadLeft(WithPoint(buffer, reg.decimals), reg.width);
}

}  // namespace

std::string FormatRegister(const SimRegister& reg, std::uint32_t raw) {
    // HEX/BCD shows the raw bits masked to the register's width, without sign or scaling.
    if (!reg.decimal) return HexText(reg, raw & WidthMask(reg.at.bytes));
    std::int64_t v = ValueOf(raw, reg.at.bytes, reg.signedValue);
    if (reg.engineering) v = ToEngineering(reg, v);
    return DecimalText(reg, v);
}

std::string FormatTyped(const SimRegister& reg, std::int64_t typed) {
    // A negative typed value shows as 0 in HEX/BCD.
    if (!reg.decimal) return HexText(reg, static_cast<std::uint64_t>(typed < 0 ? 0 : typed));
    return DecimalText(reg, typed);
}

std::optional<std::uint32_t> TypedToRaw(const SimRegister& reg, std::int64_t typed) {
    std::int64_t raw = typed;
    if (reg.decimal && reg.engineering) {
        const auto back = FromEngineering(reg, typed);
        if (!back) return std::nullopt;
        raw = *back;
    }
    // The default range is the register's width. Two unsigned bytes allow 0 to 65535; a signed
    // decimal register halves that to -32768 to 32767.
    std::int64_t low = 0;
    std::int64_t high = WidthMask(reg.at.bytes);
    if (reg.signedValue && reg.decimal) {
        high = high / 2;
        low = -high - 1;
    }
    // Input limits, when set, replace the width range for the raw value.
    if (reg.limits) {
        low = Limit(reg, reg.inputLower);
        high = Limit(reg, reg.inputUpper);
    }
    if (raw < low || raw > high) return std::nullopt;
    // A negative raw value is written as its bits cut to the width, so -1 in 2 bytes becomes
    // 0xFFFF.
    return static_cast<std::uint32_t>(raw) & WidthMask(reg.at.bytes);
}

}  // namespace kelvo
