/*
 * Holds the rules of a numeric box: range, radix, sign, step and the variable it is bound to. The
 * radix is octal when octal mode is on, else hex, else decimal. Validate parses the text with
 * ParseNumber in that radix, then checks the value against LowerBound and the maximum; ValueOf
 * validates and parses again. Format and Stepped pass values through Clamp, which rounds the
 * double bounds inward to whole numbers. WriteBound and ReadBound reach the bound variable through
 * the variant, doing nothing or returning 0 when it holds monostate.
 */
#include "support/num_edit_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace kelvo {
namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Hex accepts either case; radix 8 accepts '0' to '7' and radix 10 accepts '0' to '9'.
bool IsDigitOf(char c, int radix) {
    if (radix == 16) return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    return c >= '0' && c < static_cast<char>('0' + radix);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A double bound as the nearest whole number inside it, kept within what int64 holds.
std::int64_t WholeBound(double bound, bool lower) {
    // Rounds inward: a lower bound of -3.5 becomes -3 and an upper bound of 2.7 becomes 2. The
    // clamp to ±9e18 keeps the cast within what int64 holds.
    const double whole = lower ? std::ceil(bound) : std::floor(bound);
    constexpr double kLimit = 9.0e18;
    return static_cast<std::int64_t>(std::clamp(whole, -kLimit, kLimit));
}

}  // namespace

bool KeepsTypedText(NumValidity validity) {
    return validity == NumValidity::Valid || validity == NumValidity::Empty || validity == NumValidity::LoneMinus;
}

int NumBindingKind(const NumBinding& binding) {
    // Indexed by the variant's alternative order: monostate, uint8, uint16, int16, int32, uint32,
    // int64.
    constexpr int kKinds[] = {-1, 1, 2, 2, 3, 4, 5};
    return kKinds[binding.index()];
}

bool NumEditRules::SetRange(double minimum, double maximum) {
    // The range is stored even when it disables the box.
    minimum_ = minimum;
    maximum_ = maximum;
    return enabled();
}

void NumEditRules::SetHex(bool on, int protocol) {
    hex_ = on;
    // Octal mode survives only when the protocol's traits report octal addresses. Octal still
    // outranks hex in Radix when both are on.
    if (!TraitsOf(protocol).octalAddresses) octal_ = false;
}

// Hex and octal texts hold digits only, and an unsigned box shows no sign: neither goes below zero.
double NumEditRules::LowerBound() const { return signed_ && Radix() == 10 ? minimum_ : std::max(minimum_, 0.0); }

std::int64_t NumEditRules::Clamp(std::int64_t value) const {
    const std::int64_t high = WholeBound(maximum_, false);
    // A disabled box returns the whole upper bound whatever the value.
    if (!enabled()) return high;
    // For example, an unsigned box with range -5 to 10 has a lower bound of 0: -3 becomes 0 and 12
    // becomes 10.
    const std::int64_t low = WholeBound(LowerBound(), true);
    if (value < low) value = low;
    if (value > high) value = high;
    return value;
}

std::string NumEditRules::Format(std::int64_t value) const {
    value = Clamp(value);
    const int radix = Radix();
    if (radix == 10) return std::to_string(value);
    char buffer[32];
    const bool negative = value < 0;
    // Negating in unsigned arithmetic avoids signed overflow for the most negative value.
    const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // to_chars writes lowercase digits, and 32 bytes hold even the 22 octal digits of a 64-bit
    // value.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, radix).ptr;
    std::string text(buffer, end);
    // Uppercase as "%X" prints: 255 shows "FF" in hex and "377" in octal.
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return negative ? "-" + text : text;
}

namespace {

struct ParsedNumber {
    NumValidity validity;
    std::int64_t value = 0;
};

// Digits in `radix` with an optional sign (decimal only); a number followed by anything else is
// malformed, surrounding blanks are not (decimal only, as a typed number may be pasted with them).
ParsedNumber ParseNumber(std::string_view text, int radix, bool isSigned) {
    // Only decimal text is trimmed, so " 1F" in hex is Malformed.
    if (radix == 10) text = Trimmed(text);
    // Empty text is Empty in decimal and hex, but Malformed in octal.
    if (text.empty()) return {radix == 8 ? NumValidity::Malformed : NumValidity::Empty};
    if (text == "-") return {isSigned && radix == 10 ? NumValidity::LoneMinus : NumValidity::Malformed};
    std::string_view digits = text;
    bool negative = false;
    // A sign is accepted only in decimal. "-5" parses here even in an unsigned box, and Validate
    // then reports it OutOfRange against the zero lower bound.
    if (radix == 10 && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // A digit check on every character makes "12a" and "+" Malformed, since from_chars alone would
    // stop at the first non-digit.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [radix](char c) { return IsDigitOf(c, radix); })) {
        return {NumValidity::Malformed};
    }
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, radix);
    // A magnitude above the int64 maximum is OutOfRange, so "-9223372036854775808" is refused even
    // though int64 holds it.
    if (result.ec == std::errc::result_out_of_range ||
        magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return {NumValidity::OutOfRange};
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return {NumValidity::Valid, negative ? -value : value};
}

}  // namespace

NumValidity NumEditRules::Validate(std::string_view text) const {
    const ParsedNumber parsed = ParseNumber(text, Radix(), signed_);
    if (parsed.validity != NumValidity::Valid) return parsed.validity;
    const auto value = static_cast<double>(parsed.value);
    // The comparison is in double, against the same lower bound that Clamp uses.
    if (value < LowerBound() || value > maximum_) return NumValidity::OutOfRange;
    return NumValidity::Valid;
}

std::int64_t NumEditRules::ValueOf(std::string_view text) const {
    // Any text that is not Valid gives 0, so 0 cannot tell a bad text from "0".
    if (Validate(text) != NumValidity::Valid) return 0;
    return ParseNumber(text, Radix(), signed_).value;
}

std::int64_t NumEditRules::Stepped(std::int64_t value, int n) const {
    // For example, with range 0 to 100, step 5 and value 3, one step down gives -2, which Clamp
    // turns into 0.
    return Clamp(value + static_cast<std::int64_t>(n) * step_);
}

void NumEditRules::WriteBound(std::int64_t value) const {
    // if constexpr skips the monostate alternative, so writing to an unbound box does nothing.
    std::visit(
        [value](auto target) {
            // Narrow fields take the value as their width holds it, so a signed limit kept in an
            // unsigned 16-bit field comes back the same.
            if constexpr (std::is_pointer_v<decltype(target)>) {
                *target = static_cast<std::remove_pointer_t<decltype(target)>>(value);
            }
        },
        binding_);
}

std::int64_t NumEditRules::ReadBound() const {
    return std::visit(
        [](auto source) -> std::int64_t {
            if constexpr (std::is_pointer_v<decltype(source)>) {
                // The value widens from the field's own type: an unsigned field always gives a
                // non-negative value, and int16 keeps its sign.
                return static_cast<std::int64_t>(*source);
            } else {
                return 0;
            }
        },
        binding_);
}

}  // namespace kelvo
