/*
 * Works out the panel-settings dialog's state from the working settings, the protocol number and
 * its profile. The flags are bits of one byte. PanelFlagRegisters gives each ticked flag the next
 * register after the control register. EvaluatePanelSettings turns those registers into labels and
 * enabled states, using the protocol's traits for octal numbering, the colon in labels and the
 * station box. Nothing is kept between calls, so each evaluation depends only on its arguments.
 */
#include "project/panel_settings_rules.h"

#include <algorithm>
#include <cstdio>

#include "protocols/protocol_traits.h"

namespace kelvo {
namespace {

// The enum value is the bit number: SwitchScreen is bit 0 (1), ReportScreen bit 1 (2), ClockModule
// bit 2 (4).
int Bit(PanelFlag flag) { return 1 << static_cast<int>(flag); }

// True when any of the three flag bits is set; higher bits of the byte are not looked at.
bool AnyFlag(std::uint8_t flags) {
    return HasPanelFlag(flags, PanelFlag::SwitchScreen) || HasPanelFlag(flags, PanelFlag::ReportScreen) ||
           HasPanelFlag(flags, PanelFlag::ClockModule);
}

std::string RegisterText(int number, bool octal) {
    char text[16];
    // Octal only for protocols whose traits say so, so register 8 shows as "10"; 16 bytes hold any
    // int in either base.
    std::snprintf(text, sizeof text, octal ? "%o" : "%d", number);
    return text;
}

}  // namespace

bool HasPanelFlag(std::uint8_t flags, PanelFlag flag) { return (flags & Bit(flag)) != 0; }

std::uint8_t WithPanelFlag(std::uint8_t flags, PanelFlag flag, bool on) {
    // Example: flags 0b101 with ReportScreen turned on gives 0b111; with ClockModule turned off it
    // gives 0b001.
    return static_cast<std::uint8_t>(on ? flags | Bit(flag) : flags & ~Bit(flag));
}

PanelSettingsRanges PanelSettingsRangesFor(int protocol, const ProtocolProfile& profile) {
    PanelSettingsRanges r;
    const ProtocolTraits traits = TraitsOf(protocol);
    r.controlRegisterMin = traits.controlRegisterFromOne ? 1 : 0;
    r.controlRegisterMax = profile.wordAddressMax;
    r.controlRegisterOctal = traits.octalAddresses;
    r.stationMin = profile.stationMin;
    r.stationMax = profile.stationMax;
    return r;
}

std::array<int, kPanelFlagCount> PanelFlagRegisters(const PanelSettings& settings, const ProtocolProfile& profile) {
    std::array<int, kPanelFlagCount> registers{};
    int ticked = 0;
    for (int i = 0; i < kPanelFlagCount; ++i) {
        if (!HasPanelFlag(settings.panelFlags, static_cast<PanelFlag>(i))) {
            registers[i] = -1;
            continue;
        }
        // Only ticked flags advance the counter, so the registers stay consecutive without gaps:
        // control register 100, sub code 2, with SwitchScreen and ClockModule ticked, gives 100,
        // -1, 102.
        registers[i] = settings.controlRegisterAddress + profile.protocolSubCode * ticked;
        ++ticked;
    }
    return registers;
}

PanelSettingsControls EvaluatePanelSettings(const PanelSettings& settings, int protocol,
                                            const ProtocolProfile& profile) {
    PanelSettingsControls c;
    const bool anyFlag = AnyFlag(settings.panelFlags);
    const auto& areas = profile.wordAreas;
    // An area index past the profile's list gives an empty area name in the labels instead of a
    // read past the list.
    const std::string area = settings.controlRegisterArea < areas.size() ? areas[settings.controlRegisterArea] : "";
    const bool octal = PanelSettingsRangesFor(protocol, profile).controlRegisterOctal;
    const auto registers = PanelFlagRegisters(settings, profile);
    for (int i = 0; i < kPanelFlagCount; ++i) {
        c.directionEnabled[i] = registers[i] >= 0;
        if (registers[i] < 0) continue;
        c.labels[i] =
            "对应" + area + (TraitsOf(protocol).colonFlagLabels ? ":" : "") + RegisterText(registers[i], octal);
    }
    c.flagsEnabled = profile.panelFlagsEnabled != 0;
    c.screenSaverScreenEnabled = settings.screenSaverAction == kScreenSaverShowScreen;
    c.controlRegisterEnabled = anyFlag;
    c.areaEnabled = anyFlag && profile.panelFlagsRequireRegister != 0;
    // The station box stays off for protocols whose labels carry a colon, even when a flag is
    // ticked.
    c.stationEnabled = anyFlag && !TraitsOf(protocol).colonFlagLabels;
    return c;
}

}  // namespace kelvo
