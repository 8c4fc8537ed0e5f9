#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvo {

// The panel's 20 keys, in key-number order (the order of the function key page's key list).
enum class PanelKey : std::uint8_t {
    Esc,
    Left,
    Right,
    Down,
    Up,
    Set,
    Ent,
    Alm,
    D0,
    D1,
    D2,
    D3,
    D4,
    D5,
    D6,
    D7,
    D8,
    D9,
    PlusMinus,
    Clr,
};
inline constexpr std::size_t kPanelKeyCount = 20;

// The code a function key record holds for the key.
std::uint8_t PanelKeyCode(PanelKey key);
// The name the command line uses: ESC LEFT RIGHT DOWN UP SET ENT ALM 0-9 PM CLR.
std::string_view PanelKeyName(PanelKey key);
std::optional<PanelKey> PanelKeyOfName(std::string_view name);
// The caption of the key on the panel: "ESC", "←", …, "+/-", "CLR".
std::string_view PanelKeyCaption(PanelKey key);
// The digit of a digit key.
std::optional<int> PanelKeyDigit(PanelKey key);

}  // namespace kelvo
