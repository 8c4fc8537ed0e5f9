#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kelvo {

// Text from a file, a user or the system made safe to print on a terminal: control characters
// (C0, DEL, C1) become visible escapes such as \n and \x1b, and so does every byte that is not
// part of valid UTF-8. The result can neither move the cursor nor start a new line. Printable
// text, Chinese included, is kept as it is; applying it twice changes nothing more.
std::string TerminalSafe(std::string_view text);

// A name echoed in a message (a file name, a JSON key, a class name): cut to at most `maxChars`
// characters, with "…" where it was cut, and made terminal-safe.
inline constexpr std::size_t kEchoedNameChars = 80;
std::string EchoName(std::string_view name, std::size_t maxChars = kEchoedNameChars);

// A file's path in a message: as EchoName, with room for a long folder.
inline constexpr std::size_t kShownPathChars = 160;
inline std::string ShownPath(std::string_view path) { return EchoName(path, kShownPathChars); }

}  // namespace kelvo
