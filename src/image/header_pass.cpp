// The header of a build: offsets from the passes, panel and communication settings from the
// project.
#include "elements/plc_address.h"
#include "image/build_state.h"
#include "project/comm_settings_rules.h"
#include "project/project.h"

namespace kelvo {
namespace {

// A screen number the panel can show: the stored one when a screen carries it, otherwise the
// first screen's (written back, as the settings dialog would show it next time).
std::uint16_t ValidScreen(const CProject& project, std::uint16_t& stored) {
    if (!project.screens.empty() && project.FindScreenPosition(stored) < 0) stored = project.screens.front()->number;
    return stored;
}

}  // namespace

void FillHeader(BuildState& state, std::uint8_t driverVersion) {
    CProject& p = state.project;
    ImageHeader& h = state.header;
    h = ImageHeader{};
    h.screenTableOffset = static_cast<std::uint16_t>(state.screenTableOffset);
    h.alarmOffset = static_cast<std::uint16_t>(state.alarmOffset);
    h.glyphAreaOffset = static_cast<std::uint16_t>(image_format::kHeaderSize);
    h.oneByteGlyphOffset = static_cast<std::uint16_t>(state.oneByteGlyphOffset);
    h.commStation = p.comm.commStation;
    h.protocol = p.protocol;
    h.driverVersion = driverVersion;
    h.formatVersion = p.formatVersion;
    h.screenCount = static_cast<std::uint16_t>(p.screens.size());
    h.initialScreen = ValidScreen(p, p.panel.initialScreen);
    h.screenSaverScreen = p.panel.screenSaverAction == 1 ? ValidScreen(p, p.panel.screenSaverScreen) : 0;
    h.screenSaverMinutes = ScreenSaverMinutes(p.panel.screenSaverDelay);
    h.plcStation = p.panel.plcStation;
    h.controlAreaCode = AreaCode(p.Context(), p.panel.controlRegisterArea, AreaList::kWords);
    h.controlRegisterAddress = p.panel.controlRegisterAddress;
    h.protocolSubCode = p.comm.protocolSubCode;
    h.panelFlags = p.panel.panelFlags;
    auto comm = [&](CommParameter parameter) {
        return HeaderCommValue(parameter, p.protocol, CommIndex(p.comm, parameter));
    };
    h.baudCode = comm(CommParameter::Baud);
    h.dataBits = comm(CommParameter::DataBits);
    h.stopBits = comm(CommParameter::StopBits);
    h.parity = comm(CommParameter::Parity);
    h.alarmPresent = p.alarmList.HasTexts() ? 1 : 0;
    h.passwordInUse = state.flags.passwordInUse ? 1 : 0;
    h.passwordBcd = PackPasswordBcd(p.panel.password);
    h.commOption = comm(CommParameter::Option);
    h.replyTimeout = p.comm.replyTimeout;
}

}  // namespace kelvo
