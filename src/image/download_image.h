#pragma once
#include <cstddef>
#include <cstdint>

#include "support/bytes.h"

namespace kelvo {

// A run of bytes inside the image.
struct ImageRegion {
    std::size_t offset = 0;
    std::size_t size = 0;

    std::size_t end() const { return offset + size; }
    bool operator==(const ImageRegion&) const = default;
};

// Where each region of a built image lies, and the table sizes behind it.
struct ImageLayout {
    ImageRegion header;
    ImageRegion indicatorGlyphs;
    ImageRegion keyGlyphs;
    ImageRegion doubleByteGlyphs;
    ImageRegion oneByteGlyphs;
    ImageRegion pictureData;
    ImageRegion screenTable;
    ImageRegion directory;
    ImageRegion records;
    ImageRegion dynamicTexts;
    ImageRegion alarmList;

    std::size_t keyGlyphCount = 0;         // K
    std::size_t doubleByteGlyphCount = 0;  // C
    std::size_t oneByteGlyphCount = 0;     // A
    std::size_t screenCount = 0;           // S
    std::size_t elementCount = 0;          // E
    bool indicators = false;

    bool operator==(const ImageLayout&) const = default;
};

// The joined bytes that the panel loads, with their layout.
struct DownloadImage {
    Bytes bytes;
    ImageLayout layout;
};

}  // namespace kelvo
