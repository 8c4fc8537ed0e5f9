#pragma once
// Internal to the image decoder: the state of one decode and its steps.
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "image/image_decoder.h"

namespace kelvo {

// What the records refer to, gathered while they are read and checked at the end.
struct GlyphUse {
    std::set<std::size_t> textSlots;  // 16 x 16 slots named by two-byte references
    std::set<std::size_t> oneByte;    // one-byte glyph indices
    std::set<std::size_t> keySlots;   // slots named by function keys
    bool lights = false;
    std::vector<std::size_t> pictureRecords;  // record offsets, in encoding order
    std::vector<std::size_t> dynamicRecords;  // record offsets, in extra-record order
};

// One decode: the bytes, what has been read so far and the references still to check.
struct DecoderRun {
    explicit DecoderRun(std::span<const std::uint8_t> bytes) : b(bytes) {}

    std::span<const std::uint8_t> b;
    DecodedImage out;
    GlyphUse use;

    [[noreturn]] void Fail(const std::string& what) const;
    // Fails unless [offset, offset + size) lies inside the image.
    void Need(std::size_t offset, std::size_t size, std::string_view what) const;
    std::uint8_t U8(std::size_t at) const { return b[at]; }
    std::uint16_t U16(std::size_t at) const;
    // Notes the glyph references of `length` encoded text bytes at `at`.
    void NoteText(std::size_t at, std::size_t length, std::string_view what);
};

void DecodeHeaderPart(DecoderRun& run);
void DecodeScreenTable(DecoderRun& run);
void DecodeRecords(DecoderRun& run);
void DecodeDynamicTexts(DecoderRun& run);
void DecodeAlarmList(DecoderRun& run);
void CheckPictures(DecoderRun& run);
void CheckGlyphs(DecoderRun& run);

}  // namespace kelvo
