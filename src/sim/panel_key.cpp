/*
 * Maps each panel key to its function key record code, command-line name and caption through one
 * table indexed by the enum's value, and maps back from a name or to a digit.
 */
#include "sim/panel_key.h"

namespace kelvo {
namespace {

struct KeyRow {
    std::uint8_t code;
    std::string_view name;
    std::string_view caption;
};

// Rows must stay in PanelKey enum order, because Row indexes the table by the enum value. The
// record codes themselves follow a different order.
constexpr std::array<KeyRow, kPanelKeyCount> kKeys{{
    {0, "ESC", "ESC"}, {4, "LEFT", "←"},  {6, "RIGHT", "→"}, {2, "DOWN", "↓"}, {3, "UP", "↑"},
    {5, "SET", "SET"}, {7, "ENT", "ENT"}, {1, "ALM", "ALM"}, {10, "0", "0"},   {13, "1", "1"},
    {12, "2", "2"},    {11, "3", "3"},    {18, "4", "4"},    {19, "5", "5"},   {14, "6", "6"},
    {15, "7", "7"},    {16, "8", "8"},    {17, "9", "9"},    {9, "PM", "+/-"}, {8, "CLR", "CLR"},
}};

const KeyRow& Row(PanelKey key) { return kKeys[static_cast<std::size_t>(key)]; }

}  // namespace

std::uint8_t PanelKeyCode(PanelKey key) { return Row(key).code; }
std::string_view PanelKeyName(PanelKey key) { return Row(key).name; }
std::string_view PanelKeyCaption(PanelKey key) { return Row(key).caption; }

// This is an exact, case-sensitive match against the names. The index of the matching row is the
// enum value.
std::optional<PanelKey> PanelKeyOfName(std::string_view name) {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i].name == name) return static_cast<PanelKey>(i);
    }
    return std::nullopt;
}

std::optional<int> PanelKeyDigit(PanelKey key) {
    // Relies on D0 to D9 being consecutive in the enum, so D3 gives 3. Every other key falls
    // outside 0 to 9 and gets nullopt.
    const int n = static_cast<int>(key) - static_cast<int>(PanelKey::D0);
    if (n < 0 || n > 9) return std::nullopt;
    return n;
}

}  // namespace kelvo
