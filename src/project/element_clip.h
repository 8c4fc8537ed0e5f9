#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "elements/base.h"
#include "support/bytes.h"
#include "support/file_io.h"

namespace kelvo {

class CMainView;

// An element on the clipboard: its stored record, as the project file holds it, behind a short
// header naming the protocol of the project it came from.
namespace element_clip {

// Our own clipboard type; other programs see the element's JSON form as text.
inline constexpr std::string_view kMimeType = "application/x-kelvo-element";
// The largest element record (a picture of 255 x 128 dots) is a few kilobytes.
inline constexpr ReadLimit kClipLimit{256u << 10, "an element on the clipboard"};

// The clipboard bytes of `element`, taken from a project of `protocol`.
Bytes WriteClip(const CBase& element, int protocol);

struct ClipRead {
    std::unique_ptr<CBase> element;  // null when the bytes cannot become an element here
    int sourceProtocol = -1;         // the protocol of the project it was copied from, when known
    std::string error;               // for the user (UTF-8)
    Failure failure;                 // the same by id
};

// Reads clipboard bytes into an element of a project of `protocol`: the record must read back as
// the project file reader reads it under that protocol. The element's rectangle follows its dots.
ClipRead ReadClip(std::span<const std::uint8_t> data, int protocol);

// Where a pasted element goes on `screen`: one grid step (4 dots) right and down while an element
// with the same record sits where it would land, and kept inside the canvas.
void PlaceForPaste(CBase& element, const CMainView& screen, CanvasSize canvas);

}  // namespace element_clip
}  // namespace kelvo
