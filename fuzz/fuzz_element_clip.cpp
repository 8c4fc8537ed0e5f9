// An element on the clipboard: the first byte picks the protocol of the project pasted into, the
// rest are the clipboard bytes. An accepted element must copy again unchanged and paste inside the
// canvas.
#include <cstddef>
#include <cstdint>
#include <span>

#include "project/element_clip.h"
#include "project/main_view.h"
#include "support/archive.h"

namespace {

using namespace kelvo;
using namespace kelvo::ui;

kelvo::Bytes RecordOf(const CBase& element) {
    ArchiveWriter ar;
    element.Store(ar);
    return ar.Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int protocol = data[0] % 2 ? 45 : 3;
    const element_clip::ClipRead read = element_clip::ReadClip(std::span(data + 1, size - 1), protocol);
    if (!read.element) {
        if (read.error.empty()) __builtin_trap();
        return 0;
    }
    const element_clip::ClipRead again =
        element_clip::ReadClip(element_clip::WriteClip(*read.element, protocol), protocol);
    if (!again.element || RecordOf(*again.element) != RecordOf(*read.element)) __builtin_trap();
    const CanvasSize canvas = CanvasSize::ForProtocol(protocol);
    CMainView screen(1, "");
    element_clip::PlaceForPaste(*again.element, screen, canvas);
    if (!again.element->IsInsideCanvas(canvas)) __builtin_trap();
    return 0;
}
