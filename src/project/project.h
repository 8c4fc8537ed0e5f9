#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/alarm_list.h"
#include "elements/geometry.h"
#include "project/main_view.h"
#include "protocols/protocol_context.h"
#include "protocols/protocol_profile.h"

namespace kelvo {

class Prompter;

// Settings edited in the panel-settings dialog.
struct PanelSettings {
    static constexpr std::uint16_t kMaxPassword = 9999;  // four decimal digits on the panel's keys
    std::uint16_t password = 0;
    std::uint16_t initialScreen = 1;
    std::uint8_t plcStation = 1;
    std::uint16_t controlRegisterAddress = 0;
    std::uint8_t controlRegisterArea = 0;
    std::uint16_t screenSaverScreen = 1;
    std::uint8_t screenSaverDelay = 3;
    std::uint8_t panelFlags = 0;
    std::uint8_t screenSaverAction = 0;
};

// Serial parameters of the panel's PLC port, chosen in the PLC selection dialog.
struct CommSettings {
    std::uint8_t baudIndex = 3;
    std::uint8_t dataBitsIndex = 1;
    std::uint8_t stopBitsIndex = 0;
    std::uint8_t parityIndex = 0;
    std::uint8_t commStation = 0;
    std::uint8_t commOption = 0;
    std::uint16_t replyTimeout = 0;
    std::uint8_t protocolSubCode = 0;
};

// PLC station a new project starts with.
std::uint8_t DefaultPlcStation(int protocol);

// The open project: screens sorted by number, settings, protocol profile and alarm list.
class CProject {
public:
    static constexpr std::uint8_t kFormatVersion = 13;
    // Offset that keeps a miss at insertion position 0 apart from a hit at position 0.
    static constexpr int kMissOffset = 100;

    CMainView* ScreenAt(std::size_t index) const;
    CMainView* CurrentScreen() const { return ScreenAt(currentScreenIndex); }
    // Position of the screen with `number`, or -(insertion position + 100) when there is none.
    int FindScreenPosition(std::uint16_t number) const;
    // Inserts a new screen in number order and makes it current; returns it.
    CMainView& AddScreen(std::uint16_t number, std::string description);
    void RemoveScreenAt(std::size_t index);
    void ClearScreens() { screens.clear(); }

    // The new-project reset: settings by protocol, alarm list defaults, profile, screen 1.
    void ResetForNewProject(int newProtocol);
    // Rebuilds the profile for the current protocol and applies its effects on the settings.
    void ApplyProfile();

    ProtocolContext Context() const { return {protocol, profile}; }
    CanvasSize Canvas() const { return CanvasSize::ForProtocol(protocol); }

    std::vector<std::unique_ptr<CMainView>> screens;
    std::uint16_t currentScreenIndex = 0;
    bool projectOpen = false;
    std::uint8_t protocol = 0;
    std::uint8_t formatVersion = kFormatVersion;
    std::uint8_t formatMarker = 1;
    PanelSettings panel;
    CommSettings comm;
    ProtocolProfile profile;
    CAlarmList alarmList;
};

}  // namespace kelvo
