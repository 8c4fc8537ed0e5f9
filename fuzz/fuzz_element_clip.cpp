// Elements on the clipboard: the first byte picks the protocol of the project pasted into, the
// rest are the clipboard bytes. Accepted elements must copy again unchanged and paste inside the
// canvas.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "project/element_clip.h"
#include "project/main_view.h"
#include "support/archive.h"

namespace {

using namespace kelvo;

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
    if (read.elements.empty()) {
        if (read.error.empty()) __builtin_trap();
        return 0;
    }
    std::vector<const CBase*> copied;
    for (const auto& e : read.elements) copied.push_back(e.get());
    const element_clip::ClipRead again = element_clip::ReadClip(element_clip::WriteClip(copied, protocol), protocol);
    if (again.elements.size() != copied.size()) __builtin_trap();
    std::vector<CBase*> group;
    for (std::size_t i = 0; i < copied.size(); ++i) {
        if (RecordOf(*again.elements[i]) != RecordOf(*copied[i])) __builtin_trap();
        group.push_back(again.elements[i].get());
    }
    const CanvasSize canvas = CanvasSize::ForProtocol(protocol);
    CMainView screen(1, "");
    element_clip::PlaceForPaste(group, screen, canvas);
    for (const CBase* e : group) {
        if (!e->IsInsideCanvas(canvas)) __builtin_trap();
    }
    return 0;
}
