#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace kelvo {

// What drawing needs besides the element: the bytes of the panel's two font files, the same the
// image builder reads. A file that could not be read is absent; its characters draw as boxes.
struct DrawContext {
    std::optional<std::span<const std::uint8_t>> doubleByteFont;  // 16 x 16, GB2312 layout
    std::optional<std::span<const std::uint8_t>> singleByteFont;  // 8 x 16, one glyph per byte value
};

}  // namespace kelvo
