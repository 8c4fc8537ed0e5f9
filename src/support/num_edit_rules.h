#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "protocols/protocol_traits.h"

namespace kelvo {

// What a numeric box says about its text; the numbers are the codes the property pages test.
enum class NumValidity : int { Valid = 0, OutOfRange = 1, Empty = 2, Malformed = 3, LoneMinus = 4 };

// Whether the text may be kept while typing: a valid, empty or lone-"-" text updates the bound
// variable; an out-of-range or malformed one is taken back.
bool KeepsTypedText(NumValidity validity);

// The variable a numeric box keeps equal to its value. Kind 1 is an 8-bit, kind 2 a 16-bit and
// kinds 3 to 5 a 32-bit value (5: a 32-bit limit held in a 64-bit field); -1 binds nothing.
using NumBinding = std::variant<std::monostate, std::uint8_t*, std::uint16_t*, std::int16_t*, std::int32_t*,
                                std::uint32_t*, std::int64_t*>;
int NumBindingKind(const NumBinding& binding);

// The rules of a numeric box without the widget: range, radix and sign, the text of a value, the
// value of a text, stepping and the bound variable.
class NumEditRules {
public:
    static constexpr double kDefaultMinimum = -65535;
    static constexpr double kDefaultMaximum = 65535;
    // The protocol whose addresses are octal keeps octal mode when hex mode changes.
    static constexpr int kOctalProtocol = kOctalAddressProtocol;

    // Stores the range; false when minimum >= maximum, which disables the box.
    bool SetRange(double minimum, double maximum);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    bool enabled() const { return minimum_ < maximum_; }

    void SetStep(int step) { step_ = step; }
    int step() const { return step_; }
    // Hex mode switches octal mode off unless `protocol` is the octal one.
    void SetHex(bool on, int protocol);
    void SetOctal(bool on) { octal_ = on; }
    void SetSigned(bool on) { signed_ = on; }
    bool hex() const { return hex_; }
    bool octal() const { return octal_; }
    bool isSigned() const { return signed_; }

    // The value kept inside the range; unsigned mode never goes below zero.
    std::int64_t Clamp(std::int64_t value) const;
    // The text the box shows for `value` (clamped): "%X" in hex, "%o" in octal, else "%d" or "%u".
    std::string Format(std::int64_t value) const;
    NumValidity Validate(std::string_view text) const;
    // The value of a valid text; 0 for any other.
    std::int64_t ValueOf(std::string_view text) const;
    // The value `n` steps from `value`: clamped into the range, so that stepping down from the
    // minimum of an unsigned box stays at the minimum instead of wrapping to the top.
    std::int64_t Stepped(std::int64_t value, int n) const;

    // Only one binding is active; binding replaces the previous one.
    void Bind(NumBinding binding) { binding_ = binding; }
    const NumBinding& binding() const { return binding_; }
    // Stores `value` into the bound variable (as the variable's width takes it); nothing when unbound.
    void WriteBound(std::int64_t value) const;
    // The bound variable's value; 0 when unbound.
    std::int64_t ReadBound() const;

private:
    int Radix() const { return octal_ ? 8 : hex_ ? 16 : 10; }
    double LowerBound() const;

    double minimum_ = kDefaultMinimum;
    double maximum_ = kDefaultMaximum;
    int step_ = 1;
    bool hex_ = false;
    bool octal_ = false;
    bool signed_ = false;
    NumBinding binding_;
};

}  // namespace kelvo
