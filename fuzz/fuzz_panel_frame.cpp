// Arbitrary bytes into the virtual panel's frame parser: no crash, no reply other than the three
// it knows, no image past the address space, and every frame the editor can build is accepted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "serial/frame.h"
#include "serial/panel_side.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo;
    const std::span<const std::uint8_t> input(data, size);

    // The frame check alone, on the input as one frame.
    const PanelFrame frame = CheckPanelFrame(input);
    Check(frame.ok == frame.problem.empty());
    if (frame.ok && frame.command == kWriteCommand) {
        Check(!frame.data.empty() && frame.data.size() <= kMaxBlock);
        Check(frame.address + frame.data.size() <= kAddressSpace);
    }

    // The stream parser, fed in pieces whose sizes the input's first byte chooses, with faults on.
    PanelOptions options;
    if (size > 0) {
        options.nakWritings = data[0] & 3;
        options.silentFrame = (data[0] >> 2) & 3;
        options.garbageFrame = (data[0] >> 4) & 3;
    }
    CPanelSide side(options);
    const std::size_t piece = size > 0 ? 1 + data[0] % 97 : 1;
    for (std::size_t at = 0; at < size; at += piece) {
        for (const PanelEvent& ev : side.Feed(input.subspan(at, std::min(piece, size - at)))) {
            if (ev.action == PanelAction::Reply) {
                Check(ev.reply == kAck || ev.reply == kNak || ev.reply == kGarbageReply);
            }
            Check(!ev.accepted || ev.reply == kAck);
            Check(ev.frame.size() <= kMaxFrameLength);
        }
        Check(side.image().size() <= kAddressSpace);
    }

    // What the editor builds from the same bytes must pass the panel's check unchanged.
    if (size >= 3) {
        const std::size_t n = std::min<std::size_t>(size - 2, kMaxBlock);
        const auto address = static_cast<std::uint16_t>((data[0] << 8 | data[1]) & 0xFFE0);
        const PanelFrame built = CheckPanelFrame(BuildWriteFrame(input.subspan(2, n), address));
        Check(built.ok && built.address == address);
        Check(built.data.size() == n && std::equal(built.data.begin(), built.data.end(), data + 2));
    }
    return 0;
}
