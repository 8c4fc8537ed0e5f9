#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// A private-profile (INI) text: sections of key=value lines. Section and key names match
// without regard to ASCII case, the first of repeated keys counts, values are trimmed and
// lose one pair of enclosing quotes and are cut to 255 bytes. Writing keeps every other line.
class IniFile {
public:
    static constexpr std::size_t kMaxValueBytes = 255;

    IniFile() = default;
    // FormatError when the bytes hold a NUL byte (not a text file).
    static IniFile Parse(std::span<const std::uint8_t> bytes);
    static IniFile Parse(std::string_view text);

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Replaces the key's first line, or adds the key at the end of its section (the section at
    // the end of the file when it is new).
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // The lines joined with "\r\n", as the system's profile functions write them.
    std::string Text() const;

private:
    struct Line {
        std::string text;
        std::string section;  // the section the line belongs to ("" before the first header)
        bool header = false;
    };
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;

    std::vector<Line> lines_;
    bool byteOrderMark_ = false;
};

}  // namespace kelvo
