#pragma once
#include <cstdint>
#include <optional>

#include "project/project.h"

namespace kelvo::ui {

// What the PLC selection edits of a project: the protocol and the serial parameters of the
// panel's PLC port. The protocol's position in the driver file's list travels in the
// DriverSelection beside it.
struct PlcChoice {
    std::uint8_t protocol = 0;
    kelvo::CommSettings comm;

    static PlcChoice Of(const kelvo::CProject& project) { return {project.protocol, project.comm}; }
};

// The dialog offers the two all-in-one panel variants, protocols 45 ("QZ一体机128") and 46
// ("QZ一体机192"), whose records the shipped driver file keeps at positions 43 and 44.
inline constexpr int kPanelModelCount = 2;
inline constexpr int PanelModelProtocol(int entry) { return 45 + entry; }
inline constexpr std::uint8_t PanelModelPosition(int entry) { return static_cast<std::uint8_t>(43 + entry); }
// The entry of `protocol`; nullopt for a protocol that is not a panel variant.
inline std::optional<int> PanelModelEntry(int protocol) {
    if (protocol < PanelModelProtocol(0) || protocol >= PanelModelProtocol(kPanelModelCount)) return std::nullopt;
    return protocol - PanelModelProtocol(0);
}

}  // namespace kelvo::ui
