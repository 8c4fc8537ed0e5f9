#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

// The rule of a length-limited text box: its text, as GBK bytes (a double-byte character counts
// two), stays within a maximum. The box shows UTF-8; the project keeps the GBK bytes.
class TextLimit {
public:
    // The screen description's limit, which is in effect no limit.
    static constexpr std::size_t kDescriptionLimit = 65535;

    explicit TextLimit(std::size_t maxBytes) : maxBytes_(maxBytes) {}
    std::size_t maxBytes() const { return maxBytes_; }

    // A keystroke made the box show `utf8`: its GBK bytes when they fit; nullopt when the box
    // takes the keystroke back (too long, or a character GBK cannot hold).
    std::optional<std::string> Typed(std::string_view utf8) const;
    // Any other change (paste, input method, program): the GBK bytes cut to the maximum at a
    // character boundary; characters GBK cannot hold are left out.
    std::string Limited(std::string_view utf8) const;

private:
    std::size_t maxBytes_;
};

}  // namespace kelvo
