/*
 * Builds the two bitmap fonts for the panel. Gb2312Characters converts every cell of the 94 x 94
 * GB2312 area to a Unicode code point, and MakeDoubleByteFont copies the Unifont glyph of each
 * such code point into that cell's 32-byte slot. MakeSingleByteFont fills 256 slots of 16 bytes
 * for Latin-1, drawing the same code points that SingleByteCharacters returns. Converter holds the
 * one iconv descriptor that a whole Gb2312Characters run uses, and resets it before each cell.
 */
#include "font_tables.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kelvo::datagen {
namespace {

constexpr int kCells = 94;
constexpr std::size_t kGlyph16 = 32;
constexpr std::size_t kGlyph8 = 16;

// Owns an iconv descriptor.
class Converter {
public:
    Converter() {
        // The first of the two encoding names that iconv_open accepts is kept.
        for (const char* name : {"EUC-CN", "GB2312"}) {
            cd_ = ::iconv_open("UTF-32LE", name);
            if (cd_ != reinterpret_cast<iconv_t>(-1)) return;
        }
        // errno here comes from the last failed iconv_open.
        throw std::runtime_error(std::string("no GB2312 converter: ") + std::strerror(errno));
    }
    ~Converter() { ::iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::optional<char32_t> Convert(std::uint8_t first, std::uint8_t second) {
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char in[2] = {static_cast<char>(first), static_cast<char>(second)};
        unsigned char out[8] = {};
        char* inPtr = in;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = sizeof in;
        std::size_t outLeft = sizeof out;
        // A cell counts only if both bytes are consumed and exactly one 4-byte UTF-32 unit comes
        // out; unassigned cells give nullopt.
        if (::iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
            sizeof out - outLeft != 4) {
            return std::nullopt;
        }
        // Little-endian bytes 00 4E 00 00 give U+4E00.
        return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
    }

private:
    iconv_t cd_;
};

// C0 controls, DEL and the C1 controls.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

std::vector<std::optional<char32_t>> Gb2312Characters() {
    Converter converter;
    std::vector<std::optional<char32_t>> cells;
    // Cell index = row * 94 + column, with bytes 0xA1 + row and 0xA1 + column; for example, row
    // 15, column 0 is bytes B0 A1 and index 1410.
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            cells.push_back(
                converter.Convert(static_cast<std::uint8_t>(0xA1 + row), static_cast<std::uint8_t>(0xA1 + column)));
        }
    }
    return cells;
}

std::vector<std::uint8_t> MakeDoubleByteFont(const std::vector<std::optional<char32_t>>& cells,
                                             const std::map<char32_t, UnifontGlyph>& glyphs) {
    // All bytes start at zero, so a skipped cell stays blank.
    std::vector<std::uint8_t> font(cells.size() * kGlyph16, 0);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (!cells[cell]) continue;
        const auto it = glyphs.find(*cells[cell]);
        if (it == glyphs.end()) continue;
        const UnifontGlyph& g = it->second;
        std::uint8_t* out = font.data() + cell * kGlyph16;
        for (std::size_t row = 0; row < 16; ++row) {
            if (g.width == 16) {
                out[2 * row] = g.rows[2 * row];
                out[2 * row + 1] = g.rows[2 * row + 1];
            } else {
                // An 8-dot row goes into the middle of 16 dots: 0xFF becomes 0x0FF0, so the bytes
                // are 0x0F and 0xF0, with 4 blank dots on each side.
                const unsigned centred = static_cast<unsigned>(g.rows[row]) << 4;  // 4 dots in from the left
                out[2 * row] = static_cast<std::uint8_t>(centred >> 8);
                out[2 * row + 1] = static_cast<std::uint8_t>(centred);
            }
        }
    }
    return font;
}

std::set<char32_t> SingleByteCharacters() {
    std::set<char32_t> codes;
    for (char32_t c = 0; c < 256; ++c) {
        if (!IsControl(c)) codes.insert(c);
    }
    return codes;
}

std::vector<std::uint8_t> MakeSingleByteFont(const std::map<char32_t, UnifontGlyph>& glyphs) {
    std::vector<std::uint8_t> font(256 * kGlyph8, 0);
    for (const char32_t c : SingleByteCharacters()) {
        const auto it = glyphs.find(c);
        // Only 8-wide glyphs fit one byte per row; a wide glyph leaves its slot blank.
        if (it == glyphs.end() || it->second.width != 8) continue;
        // Slot offset is c * 16; for example, 'A' (0x41) starts at byte 1040.
        std::copy(it->second.rows.begin(), it->second.rows.end(),
                  font.begin() + static_cast<std::ptrdiff_t>(c * kGlyph8));
    }
    return font;
}

}  // namespace kelvo::datagen
