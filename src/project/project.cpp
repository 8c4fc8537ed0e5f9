/*
 * Keeps the project's screen list ordered by number and resets a project for a new protocol.
 * FindScreenPosition and AddScreen both rely on that order. ResetForNewProject ends in
 * ApplyProfile, which lets the protocol profile adjust the settings.
 */
#include "project/project.h"

#include <algorithm>

namespace kelvo {

// Protocol numbers not listed get station 1.
std::uint8_t DefaultPlcStation(int protocol) {
    switch (protocol) {
        case 2: return 2;
        case 5:
        case 17:
        case 36: return 0;
        default: return 1;
    }
}

CMainView* CProject::ScreenAt(std::size_t index) const {
    return index < screens.size() ? screens[index].get() : nullptr;
}

int CProject::FindScreenPosition(std::uint16_t number) const {
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (screens[i]->number == number) return static_cast<int>(i);
        // The list is sorted, so the first larger number marks where the missing one would go:
        // with numbers 1, 3 and 7, a search for 5 gives -(2 + 100) = -102.
        if (screens[i]->number > number) return -(static_cast<int>(i) + kMissOffset);
    }
    return -(static_cast<int>(screens.size()) + kMissOffset);
}

CMainView& CProject::AddScreen(std::uint16_t number, std::string description) {
    // Inserting before the first larger number puts a new screen after any screen with an equal
    // number; duplicates are not refused here.
    auto at = std::find_if(screens.begin(), screens.end(), [&](const auto& s) { return s->number > number; });
    at = screens.insert(at, std::make_unique<CMainView>(number, std::move(description)));
    currentScreenIndex = static_cast<std::uint16_t>(at - screens.begin());
    return **at;
}

void CProject::RemoveScreenAt(std::size_t index) {
    // An out-of-range index does nothing, and currentScreenIndex is not adjusted here.
    if (index < screens.size()) screens.erase(screens.begin() + static_cast<std::ptrdiff_t>(index));
}

void CProject::ApplyProfile() {
    const auto effects = ApplyProtocolProfile(profile, protocol, comm.commStation);
    if (effects.clearPanelFlags) panel.panelFlags = 0;
    if (effects.resetControlRegisterArea) panel.controlRegisterArea = 0;
    // The sub code is copied from the profile after ApplyProtocolProfile has run, so a value read
    // from a file is replaced by the profile's.
    comm.protocolSubCode = profile.protocolSubCode;
}

void CProject::ResetForNewProject(int newProtocol) {
    protocol = static_cast<std::uint8_t>(newProtocol);
    projectOpen = true;
    ClearScreens();
    panel.panelFlags = 0;
    panel.password = 0;
    panel.screenSaverScreen = 1;
    panel.initialScreen = 1;
    // Set after `protocol` is assigned, since the default depends on it.
    panel.plcStation = DefaultPlcStation(protocol);
    panel.controlRegisterAddress = 0;
    panel.controlRegisterArea = 0;
    panel.screenSaverDelay = 3;
    alarmList.Reset(protocol);
    ApplyProfile();
    // The list was cleared above, so screen 1 is the only screen and AddScreen makes index 0
    // current.
    AddScreen(1, "");
}

}  // namespace kelvo
