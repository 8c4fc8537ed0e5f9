#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "elements/element_kind.h"
#include "image/download_image.h"
#include "image/image_header.h"
#include "support/format_error.h"

namespace kelvo {

// Raised when an image's parts do not fit together; what() names the first misfit in English,
// the failure is ImageDamaged for the editor's own text.
class ImageInconsistency : public FormatError {
public:
    explicit ImageInconsistency(const std::string& what) : FormatError(what, {MessageId::ImageDamaged, {}}) {}
};

// One directory entry and the record it points to.
struct DecodedElement {
    ElementKind kind = ElementKind::Chars;
    std::size_t offset = 0;  // of its compiled record
    std::size_t size = 0;
};

// One screen table entry with its directory.
struct DecodedScreen {
    std::uint16_t number = 0;
    std::uint16_t upTarget = 0;
    std::uint16_t downTarget = 0;
    std::size_t directoryOffset = 0;
    std::vector<DecodedElement> elements;  // in directory order
};

// Where the alarm texts' records are.
struct DecodedAlarmList {
    std::size_t textCount = 0;
    std::vector<std::size_t> recordOffsets;
};

// A download image read back from its bytes alone.
struct DecodedImage {
    ImageHeader header;
    ImageLayout layout;
    std::vector<DecodedScreen> screens;
    DecodedAlarmList alarmList;
};

// Reads an image and checks that it holds together: every offset inside the image and where the
// region order puts it, directory counts as the screen table says, record sizes as their kinds
// give them, registers last and in reading order, dynamic texts and alarm records where their
// offsets point, and every glyph reference inside its glyph table. Raises ImageInconsistency.
DecodedImage DecodeImage(std::span<const std::uint8_t> image);

}  // namespace kelvo
