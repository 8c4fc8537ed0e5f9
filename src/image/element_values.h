#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace kelvo {

// What a running panel shows for the elements that depend on the PLC. Each element is named by
// the offset of its compiled record in the image. Without it the renderer draws the editor's
// static look (sample digits, lit lamps, first states, empty graphs).
class ElementValues {
public:
    virtual ~ElementValues() = default;

    // The characters a register shows (already padded to its width), and whether it is drawn
    // inverted because the operator is editing it.
    struct RegisterText {
        std::string text;
        bool highlighted = false;
    };
    virtual RegisterText Register(std::size_t record) const = 0;
    virtual bool LampOn(std::size_t record) const = 0;
    // The state whose text shows; nullopt when no state matches (nothing is shown).
    virtual std::optional<std::size_t> DynamicState(std::size_t record) const = 0;
    // Filled part of a bar, 0 to 1.
    virtual double BarFill(std::size_t record) const = 0;
    // The samples of a trend, each 0 to 1, oldest first.
    virtual std::span<const double> TrendSamples(std::size_t record) const = 0;
};

}  // namespace kelvo
