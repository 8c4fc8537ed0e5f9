/*
 * Escapes control characters and invalid UTF-8 before text reaches a terminal, and cuts echoed
 * names at a character boundary. Both rely on Utf8CharLength to decide, byte by byte, where each
 * valid character ends.
 */
#include "support/terminal_text.h"

#include <cstdint>
#include <cstdio>

namespace kelvo {
namespace {

// Length of the valid UTF-8 character at the start of `text`, or 0 when it is not one.
std::size_t Utf8CharLength(std::string_view text) {
    const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = b(0);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (lead < 0x80) return 1;
    // C0 and C1 leads are left out because they could only encode overlong forms of ASCII, and
    // leads from F5 up would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        cp = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (b(i) & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, so it is overlong. ED A0 80 gives 0xD800, a surrogate.
    // F4 90 80 80 gives 0x110000, past the last code point.
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return overlong || surrogate || cp > 0x10FFFF ? 0 : n;
}

std::string Escape(std::uint32_t byte) {
    switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: {
            char text[8];
            std::snprintf(text, sizeof text, "\\x%02x", static_cast<unsigned>(byte));
            return text;
        }
    }
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8CharLength(text.substr(i));
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // C2 80 to C2 9F encode U+0080 to U+009F, the C1 controls, which are escaped by code
        // point, so C2 9B becomes \x9b. Testing n == 2 first keeps text[i + 1] in range.
        const bool c1 = n == 2 && lead == 0xC2 && static_cast<std::uint8_t>(text[i + 1]) < 0xA0;
        if (n == 0 || (n == 1 && (lead < 0x20 || lead == 0x7F))) {
            // An invalid byte is escaped on its own, and scanning resumes at the very next byte.
            out += Escape(lead);
            ++i;
        } else if (c1) {
            out += Escape(static_cast<std::uint8_t>(text[i + 1]));  // the C1 code point
            i += 2;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string EchoName(std::string_view name, std::size_t maxChars) {
    std::size_t at = 0;
    for (std::size_t chars = 0; at < name.size() && chars < maxChars; ++chars) {
        const std::size_t n = Utf8CharLength(name.substr(at));
        at += n == 0 ? 1 : n;
    }
    if (at >= name.size()) return TerminalSafe(name);
    return TerminalSafe(name.substr(0, at)) + "…";
}

}  // namespace kelvo
