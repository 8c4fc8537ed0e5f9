#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

// The version text of "config.ini" (section "data", key "qev") is kept in a scrambled form:
// the text is padded with filler characters to whole blocks of four, every character shifted,
// every block reversed, and the number of filler characters appended as one digit.
inline constexpr std::string_view kConfigSection = "data";
inline constexpr std::string_view kConfigVersionKey = "qev";
// Shown when "config.ini" has no version.
inline constexpr std::string_view kDefaultVersionText = "1.0.0.0";

// Printable ASCII only (0x20 to 0x7E); other characters are replaced by '?'.
std::string ScrambleVersionText(std::string_view text);
// nullopt when the stored text is not in the scrambled form.
std::optional<std::string> UnscrambleVersionText(std::string_view stored);

}  // namespace kelvo
