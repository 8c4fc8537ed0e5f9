#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvo {

// Values a register's limit boxes accept. Limits are stored in 32 bits; an unsigned limit keeps
// its value in the bit pattern (4294967295 is stored as -1).
struct LimitRange {
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool isSigned = false;

    bool operator==(const LimitRange&) const = default;
};

// Largest magnitude a signed limit may take; the most negative 32-bit value is refused.
inline constexpr std::int64_t kSignedLimitMax = 2147483647;
inline constexpr std::int64_t kUnsignedLimitMax = 4294967295;

// 2^(8 x bytes) - 1 kept in 32 bits: 65535 for one 16-bit register, all bits set from 4 bytes on.
std::int32_t DefaultUpperLimit(unsigned bytesPerValue);

// The range of a value of `bytes` bytes: [0, 2^bits - 1] unsigned, [-2^(bits-1), 2^(bits-1) - 1]
// signed. Values never exceed the 32 bits they are stored in; no bytes (bit areas) give [0, 0].
LimitRange LimitRangeForBytes(unsigned bytes, bool isSigned);

// A stored limit as the number the page shows.
std::int64_t LimitAsNumber(std::int32_t stored, bool isSigned);

// `value` brought into `range` the way the limit boxes do it (a range with min >= max takes its
// max), then into 32 bits ([-2147483647, 2147483647] signed, [0, 4294967295] unsigned); stored form.
std::int32_t FitLimit(std::int64_t value, const LimitRange& range);

// A number typed into a limit box of a 32-bit value; nullopt when it is malformed or outside
// 32 bits, so that the box puts its previous value back.
std::optional<std::int32_t> ParseWideLimit(std::string_view text, bool isSigned);

// Makes `upper` greater than `lower`, compared as the sign says: upper := lower + 1, with lower -1
// giving -1 / -2. A lower limit at the top of the range gives upper = top, lower = top - 1, so
// the pair is always ordered. Returns true when it changed something.
bool FixLimitOrder(std::int32_t& upper, std::int32_t& lower, bool isSigned);

}  // namespace kelvo
