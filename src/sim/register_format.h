#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "sim/sim_records.h"

namespace kelvo {

// The characters a register shows for a raw value, right-aligned in its width: decimal with its
// decimals and sign, or HEX/BCD digits with leading zeros; engineering registers show the raw
// value scaled between their limits. A value with more digits than the register has shows as
// stars.
std::string FormatRegister(const SimRegister& reg, std::uint32_t raw);

// The operator's typed number (digits without the point, as a decimal or, for HEX/BCD, as hex
// digits) in the register's format.
std::string FormatTyped(const SimRegister& reg, std::int64_t typed);

// The raw value to write for a typed number: scaled back from engineering values, and only when
// it lies within the input limits (or, without limits, fits the register). nullopt: refused.
std::optional<std::uint32_t> TypedToRaw(const SimRegister& reg, std::int64_t typed);

// base^n, or the largest int64 when that is smaller: the first number a field of n digits cannot
// hold.
std::int64_t DigitsLimit(int base, int n);

}  // namespace kelvo
