#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "project/project.h"
#include "protocols/protocol_profile.h"

namespace kelvo {

// The three panel flags, in the order they take consecutive registers from the control register.
enum class PanelFlag : int { SwitchScreen = 0, ReportScreen = 1, ClockModule = 2 };
inline constexpr int kPanelFlagCount = 3;

bool HasPanelFlag(std::uint8_t flags, PanelFlag flag);
// `flags` with the flag's bit set or cleared; the other bits stay as they are.
std::uint8_t WithPanelFlag(std::uint8_t flags, PanelFlag flag, bool on);

// The screen-saver delays in the order of `screenSaverDelay` (UTF-8).
inline constexpr std::array<std::string_view, 11> kScreenSaverDelays = {"从不",     "1分钟后",  "2分钟后",  "3分钟后",
                                                                        "5分钟后",  "10分钟后", "15分钟后", "20分钟后",
                                                                        "30分钟后", "45分钟后", "1小时后"};
// `screenSaverAction`: what the panel does when the delay ran out.
inline constexpr std::uint8_t kScreenSaverBacklightOff = 0;
inline constexpr std::uint8_t kScreenSaverShowScreen = 1;

// The ranges of the panel settings' numeric boxes for one protocol.
struct PanelSettingsRanges {
    static constexpr int kScreenMax = 65535;
    int controlRegisterMin = 0;
    int controlRegisterMax = 0;
    bool controlRegisterOctal = false;
    int stationMin = 0;
    int stationMax = 0;
};
PanelSettingsRanges PanelSettingsRangesFor(int protocol, const ProtocolProfile& profile);

// The register each ticked flag uses: the flags occupy consecutive registers from the control
// register, each `protocolSubCode` address units wide. Unticked flags get -1.
std::array<int, kPanelFlagCount> PanelFlagRegisters(const PanelSettings& settings, const ProtocolProfile& profile);

// What the dialog shows and enables for the working values; evaluated again after every change.
struct PanelSettingsControls {
    bool flagsEnabled = false;                        // the three check boxes
    std::array<std::string, kPanelFlagCount> labels;  // "对应" + area + register (UTF-8); empty = hidden
    std::array<bool, kPanelFlagCount> directionEnabled{};
    bool screenSaverScreenEnabled = false;
    bool controlRegisterEnabled = false;
    bool areaEnabled = false;
    bool stationEnabled = false;
};
PanelSettingsControls EvaluatePanelSettings(const PanelSettings& settings, int protocol,
                                            const ProtocolProfile& profile);

}  // namespace kelvo
