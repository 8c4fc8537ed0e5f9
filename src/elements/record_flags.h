// The attribute byte of a compiled element record (record byte 2): one home for its bits, read
// by the compilers, the image decoder, the screen renderer and the simulation alike. Each kind
// sets only the flags it has; the bit positions are shared.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kelvo::record_flags {

inline constexpr std::size_t kAt = 2;  // record byte that holds the flags

inline constexpr std::uint8_t kInverse = 0x01;     // bit 0: light dots on a dark ground
inline constexpr std::uint8_t kDoubleSize = 0x02;  // bit 1: drawn at twice the size
inline constexpr std::uint8_t kDataMode = 0x04;    // bit 2, register: engineering limits follow
inline constexpr std::uint8_t kInvisible = 0x04;   // bit 2, function key: no key picture
inline constexpr std::uint8_t kEntry = 0x08;       // bit 3: the value can be entered (settable)
inline constexpr std::uint8_t kSigned = 0x10;      // bit 4: the value is signed
inline constexpr std::uint8_t kDecimal = 0x20;     // bit 5: decimal, not HEX/BCD
inline constexpr std::uint8_t kPassword = 0x40;    // bit 6: entry asks for the password
inline constexpr std::uint8_t kLimits = 0x80;      // bit 7: input limits follow

// `flag` when the stored field is set (any non-zero value), else nothing.
constexpr std::uint8_t When(auto field, std::uint8_t flag) { return field ? flag : std::uint8_t{0}; }

constexpr bool Has(std::uint8_t attributes, std::uint8_t flag) { return (attributes & flag) != 0; }

}  // namespace kelvo::record_flags
