#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <vector>

#include "image/compile_fix_ups.h"
#include "image/download_image.h"
#include "image/driver_version_source.h"

namespace kelvo {

class CProject;
class Prompter;

// A font file as the builder reads it: the path its message names, and its bytes when the file
// could be opened.
struct FontInput {
    std::string path;
    std::optional<std::span<const std::uint8_t>> bytes;
};

// What a build needs besides the project.
struct ImageBuildInputs {
    FontInput doubleByteFont;  // 16 x 16, GB2312 layout
    FontInput singleByteFont;  // 8 x 16, one glyph per byte value
    DriverVersionSource& driver;
};

// Why a build ended without an image.
enum class ImageBuildStatus {
    Built,
    TooManyElements,         // a screen holds more elements than its entry can count
    FontMissing,             // a font file could not be opened
    DriverRecordMissing,     // no driver file or no record for the protocol
    CapacityExceeded,        // longer than 0x7fff bytes
    TooManySingleByteChars,  // more one-byte glyphs than a text byte can index
    ElementOffPanel,         // an element's position does not fit its record
    CommSettingOutsideList,  // a serial setting is not in the protocol's list
    TooManyAlarmTexts,       // more alarm texts than the list's count byte holds
    ElementValueRefused,     // an element holds a value its record cannot carry
    CancelledAtRawData,      // the user chose to cancel at the raw-data question
};

// How a build ended, and the image when it was built.
struct ImageBuildResult {
    ImageBuildStatus status = ImageBuildStatus::Built;
    DownloadImage image;  // empty unless built
    // The joined image's length in bytes, also when it was too long to keep; 0 when the build
    // ended before joining.
    std::size_t imageSize = 0;
    // The raw-data check the compile steps reported (1 registers, 3 graphs); kept when the user
    // chose to download anyway.
    std::uint8_t rawDataCheck = 0;
    // What the build corrected on its copy of the project (also when it ended without an image).
    std::vector<CompileFixUp> fixUps;

    bool built() const { return status == ImageBuildStatus::Built; }
};

// Compiles the project into a fresh download image. Every message and question goes through
// `prompter`. The project is left as it is: the build compiles a copy and returns what it had to
// correct there (register limits, initial and screen-saver screens) as fix-ups.
ImageBuildResult BuildDownloadImage(const CProject& project, const ImageBuildInputs& inputs, Prompter& prompter);

}  // namespace kelvo
