// Second pass of a build: glyph references become image positions and the glyph bitmaps are
// read from the fonts.
#include "elements/builtin_glyphs.h"
#include "elements/glyph_font.h"
#include "image/build_state.h"
#include "image/image_messages.h"
#include "project/project.h"
#include "support/prompter.h"

namespace kelvo {
namespace {

void Append(Bytes& out, std::span<const std::uint8_t> glyph) { out.insert(out.end(), glyph.begin(), glyph.end()); }

// Hands the table bases to the same element kinds that called EncodeData in the encoding pass,
// plus the alarm list when it has texts. These bases tell each record where its table entries
// landed.
void RelocateElements(BuildState& state) {
    RelocationBases bases;
    bases.glyphBase = state.TextBase();
    bases.keyGlyphBase = state.KeyGlyphBase();
    const std::size_t a = state.tables.singleByteChars.size();
    const std::size_t c = state.tables.doubleByteChars.size();
    // Worked numbers: 10 one-byte chars, 5 double-byte chars and a glyph base of 4 give (10 + 2 *
    // (5 + 4) + 3) * 16 = 31 * 16 = 496.
    bases.pictureOffset = static_cast<int>((a + 2 * (c + static_cast<std::size_t>(bases.glyphBase)) + 3) * 16);
    for (const auto& screen : state.project.screens) {
        for (const auto& element : screen->elements) {
            switch (element->Kind()) {
                case ElementKind::Chars:
                case ElementKind::Dynamic:
                case ElementKind::Function:
                case ElementKind::DoVuzaPic: element->Relocate(bases); break;
                default: break;
            }
        }
    }
    if (state.project.alarmList.HasTexts()) state.project.alarmList.Relocate(bases);
}

bool FontOpened(BuildState& state, const FontInput& font) {
    if (font.bytes) return true;
    state.prompter.Message(image_messages::FontMissing(font.path), image_messages::kBuildCaption, MessageIcon::Error);
    return false;
}

}  // namespace

// Relocation runs first because it reads the table sizes the encoding pass left. Key glyphs are
// built in and need no font, so they are appended before either font is checked.
bool RunGlyphPass(BuildState& state, const FontInput& doubleByteFont, const FontInput& singleByteFont) {
    RelocateElements(state);
    for (const std::uint8_t symbol : state.tables.keySymbols) Append(state.keyGlyphs, KeyGlyph(symbol));

    // The double-byte font is checked first. When both fonts are missing, only its message appears
    // and the single-byte font is never looked at.
    if (!FontOpened(state, doubleByteFont)) return false;
    for (const std::uint16_t code : state.tables.doubleByteChars) {
        // The high byte of each code goes to PanelGlyph16 first and the low byte second.
        const auto first = static_cast<std::uint8_t>(code >> 8);
        Append(state.doubleByteGlyphs, PanelGlyph16(*doubleByteFont.bytes, first, static_cast<std::uint8_t>(code)));
    }
    if (!FontOpened(state, singleByteFont)) return false;
    for (const std::uint8_t code : state.tables.singleByteChars) {
        Append(state.oneByteGlyphs, PanelGlyph8(*singleByteFont.bytes, code));
    }
    return true;
}

}  // namespace kelvo
