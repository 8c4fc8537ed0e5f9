#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "elements/base.h"
#include "support/bytes.h"
#include "support/file_io.h"

namespace kelvo {

class CMainView;

// Elements on the clipboard: their stored records, as the project file holds them, behind a short
// header naming the protocol of the project they came from. One element keeps the first layout
// (one record); several go in the second (a count, then the records).
namespace element_clip {

// Our own clipboard type; other programs see the element's JSON form as text.
inline constexpr std::string_view kMimeType = "application/x-kelvo-element";
// The largest element record (a picture of 255 x 128 dots) is a few kilobytes; a screen's worth
// of them stays far below this.
inline constexpr ReadLimit kClipLimit{1u << 20, "elements on the clipboard"};
// More records than any screen holds.
inline constexpr std::size_t kMaxClipElements = 4096;

// The clipboard bytes of `element`, or of `elements` in their order, taken from a project of
// `protocol`.
Bytes WriteClip(const CBase& element, int protocol);
Bytes WriteClip(std::span<const CBase* const> elements, int protocol);

struct ClipRead {
    std::vector<std::unique_ptr<CBase>> elements;  // in clipboard order; empty when they cannot be pasted
    int sourceProtocol = -1;                       // the protocol of the project they were copied from
    std::string error;                             // for the user (UTF-8)
    Failure failure;                               // the same by id
    std::vector<std::string> notes;                // what the paste changed, one per element it touched (UTF-8)
};

// Reads clipboard bytes into elements of a project of `protocol`: every record must read back as
// the project file reader reads it under that protocol, or none is pasted. Rectangles follow the
// dots. Elements from a project of another protocol get their PLC area mapped (MapArea).
ClipRead ReadClip(std::span<const std::uint8_t> data, int protocol);

// Moves the element's PLC area from the list of `sourceProtocol` to the same name in the list of
// `targetProtocol` (area indices differ between protocols: "4x" is not "D"). Where the target has
// no area of that name, the element takes the target's first area and the returned note says so,
// naming the element; empty otherwise (also for elements without an area).
std::string MapArea(CBase& element, int sourceProtocol, int targetProtocol);

// Where pasted elements go on `screen`: inside the canvas in one piece, then one grid step (4 dots)
// right and down while one of them would land on an element with the same record.
void PlaceForPaste(std::span<CBase* const> group, const CMainView& screen, CanvasSize canvas);

}  // namespace element_clip
}  // namespace kelvo
