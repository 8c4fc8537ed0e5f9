/*
 * Reads Unifont .hex lines into glyphs keyed by code point, keeping only the wanted ones. Each
 * line is split at its colon. The code point is parsed first, and an unwanted code point is
 * skipped before its glyph digits are checked. HexBytes then turns the 32 or 64 digits into 16 or
 * 32 bytes, and HexDigit rejects any character that is not a hex digit.
 */
#include "unifont_hex.h"

#include <stdexcept>

namespace kelvo::datagen {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::vector<std::uint8_t> HexBytes(const std::string& hex, std::size_t lineNumber) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        // Any non-hex character in the glyph data rejects the line.
        if (hi < 0 || lo < 0) throw std::runtime_error("unifont line " + std::to_string(lineNumber) + ": not hex");
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

}  // namespace

std::map<char32_t, UnifontGlyph> ReadUnifontGlyphs(std::istream& in, const std::set<char32_t>& wanted) {
    std::map<char32_t, UnifontGlyph> glyphs;
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Lines with Windows line ends are accepted.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto colon = line.find(':');
        // The code point must be 1 to 6 digits before the colon.
        if (colon == std::string::npos || colon == 0 || colon > 6) {
            throw std::runtime_error("unifont line " + std::to_string(lineNumber) + ": no code point");
        }
        // A prefix that is not hex makes std::stoul throw std::invalid_argument.
        const char32_t code = static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
        if (!wanted.contains(code)) continue;
        const std::string hex = line.substr(colon + 1);
        if (hex.size() != 32 && hex.size() != 64) {
            throw std::runtime_error("unifont line " + std::to_string(lineNumber) + ": " + std::to_string(hex.size()) +
                                     " hex digits");
        }
        // 32 digits give width 8 and 16 bytes; 64 digits give width 16 and 32 bytes. A repeated
        // code point keeps its last line.
        glyphs[code] = {hex.size() == 32 ? 8 : 16, HexBytes(hex, lineNumber)};
    }
    return glyphs;
}

}  // namespace kelvo::datagen
