/*
 * Converts a register limit between the 64-bit number the page shows and its 32-bit stored form,
 * builds the range a value of a given byte width allows, and checks typed and stored limits
 * against that range. ToStored keeps only the low 32 bits, and LimitAsNumber reads them back as
 * signed or unsigned. FitLimit and ParseWideLimit both return stored values. FixLimitOrder
 * reorders an upper/lower pair in place.
 */
#include "elements/register_limits.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace kelvo {
namespace {

// Goes through uint32 to keep the low 32 bits, so every value in [-2147483647, 4294967295] comes
// back unchanged from LimitAsNumber with the matching sign.
constexpr std::int32_t ToStored(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

std::int32_t DefaultUpperLimit(unsigned bytesPerValue) {
    // One byte gives 255 and two bytes give 65535; from 4 bytes on the result is all bits set
    // (-1), which reads unsigned as 4294967295.
    if (bytesPerValue >= 4) return -1;
    return static_cast<std::int32_t>((std::int64_t{1} << (8 * bytesPerValue)) - 1);
}

LimitRange LimitRangeForBytes(unsigned bytes, bool isSigned) {
    // Bits are capped at 32, so 8 bytes give the same range as 4.
    const unsigned bits = std::min(bytes * 8u, 32u);
    if (bits == 0) return {0, 0, isSigned};
    // Example: 2 bytes signed gives 65536 / 2 - 1 = 32767 and a min of -32768; unsigned gives
    // 65535 and a min of 0.
    const std::int64_t max = (std::int64_t{1} << bits) / (isSigned ? 2 : 1) - 1;
    const std::int64_t min = isSigned ? -(max + 1) : 0;
    return {min, max, isSigned};
}

std::int64_t LimitAsNumber(std::int32_t stored, bool isSigned) {
    return isSigned ? std::int64_t{stored} : std::int64_t{static_cast<std::uint32_t>(stored)};
}

std::int32_t FitLimit(std::int64_t value, const LimitRange& range) {
    // A degenerate range, such as the [0, 0] of a bit area, pins every value to its max.
    std::int64_t v = range.min >= range.max ? range.max : std::clamp(value, range.min, range.max);
    v = range.isSigned ? std::clamp(v, -kSignedLimitMax, kSignedLimitMax)
                       : std::clamp<std::int64_t>(v, 0, kUnsignedLimitMax);
    return ToStored(v);
}

std::optional<std::int32_t> ParseWideLimit(std::string_view text, bool isSigned) {
    // One leading '+' is stripped, because from_chars accepts a '-' but not a '+'; '+-5' and '++5'
    // are refused so that a second sign never gets through.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && (text.front() == '-' || text.front() == '+'))) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters such as '12a' fail here, as does input outside int64.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    const std::int64_t low = isSigned ? -kSignedLimitMax : 0;
    const std::int64_t high = isSigned ? kSignedLimitMax : kUnsignedLimitMax;
    // Signed input refuses -2147483648, and unsigned input refuses any negative value.
    if (value < low || value > high) return std::nullopt;
    return ToStored(value);
}

bool FixLimitOrder(std::int32_t& upper, std::int32_t& lower, bool isSigned) {
    if (!isSigned) {
        constexpr std::uint32_t kTop = std::numeric_limits<std::uint32_t>::max();
        const auto u = static_cast<std::uint32_t>(upper);
        const auto l = static_cast<std::uint32_t>(lower);
        // Compared unsigned, a stored upper of -1 (4294967295) is above every other lower.
        if (u > l) return false;
        // lower + 1 would wrap to 0 and leave the pair unordered.
        if (l == kTop) {
            upper = ToStored(kTop);
            lower = ToStored(kTop - 1);
        } else {
            // Example: lower 10 and upper 5 give upper 11.
            upper = ToStored(std::int64_t{l} + 1);
        }
        return true;
    }
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    if (upper > lower) return false;
    // A signed lower of -1 moves both limits: the pair becomes -1 / -2.
    if (lower == -1) {
        upper = -1;
        lower = -2;
    } else if (lower == kTop) {
        // lower + 1 would overflow.
        upper = kTop;
        lower = kTop - 1;
    } else {
        upper = lower + 1;
    }
    return true;
}

}  // namespace kelvo
