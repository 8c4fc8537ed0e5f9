// The simulated panel: screens, keys, function keys, panel settings and time.
#include "sim/panel_simulation.h"

#include <algorithm>

namespace kelvo {
namespace {

// Panel flag bits from the image header. Auto change lets the control register pick the screen;
// report writes the shown screen's number to the report register.
constexpr std::uint8_t kAutoChangeFlag = 0x01;
constexpr std::uint8_t kReportFlag = 0x02;
constexpr std::uint64_t kMsPerMinute = 60'000;

}  // namespace

// Initialisation follows member order, so render_ and memory_ exist before ReadSimRecords is given
// them.
CPanelSimulation::CPanelSimulation(std::span<const std::uint8_t> image, Clock::time_point clockStart)
    : render_(image), records_(ReadSimRecords(render_, memory_)), clockStart_(clockStart) {
    passwordBcd_ = render_.decoded().header.passwordBcd;
    Reset();
}

void CPanelSimulation::Reset() {
    // Clear zeroes values but keeps every declared location.
    memory_.Clear();
    overlay_ = PanelShows::Screen;
    pending_.reset();
    entry_.reset();
    momentary_.reset();
    momentaryCoil_.reset();
    saver_ = false;
    idleMs_ = 0;
    elapsedMs_ = 0;
    // Matches the zeroed memory, so a control register still at 0 causes no jump.
    lastControl_ = 0;
    // An initial screen number that no screen carries falls back to the first entry of the screen
    // table.
    GoToScreen(ScreenIndex(render_.decoded().header.initialScreen).value_or(0));
}

std::optional<std::size_t> CPanelSimulation::ScreenIndex(std::uint16_t number) const {
    for (std::size_t i = 0; i < records_.screens.size(); ++i) {
        if (records_.screens[i].number == number) return i;
    }
    return std::nullopt;
}

// Every screen change closes the entry and the prompt, forgets the password, restarts the trends
// and reports the new number.
void CPanelSimulation::GoToScreen(std::size_t index) {
    screen_ = index;
    overlay_ = PanelShows::Screen;
    entry_.reset();
    pending_.reset();
    unlocked_ = false;
    ClearTrends();
    ReportScreen();
}

void CPanelSimulation::ShowScreenAt(std::size_t index) {
    if (index >= records_.screens.size()) return;
    saver_ = false;
    idleMs_ = 0;
    GoToScreen(index);
}

void CPanelSimulation::ReportScreen() {
    if ((render_.decoded().header.panelFlags & kReportFlag) == 0) return;
    memory_.Write(records_.reportRegister, screenNumber());
}

// The panel follows a new number in the control register; a number no screen carries is ignored.
void CPanelSimulation::FollowControlRegister() {
    if ((render_.decoded().header.panelFlags & kAutoChangeFlag) == 0) return;
    const std::uint32_t value = memory_.Read(records_.controlRegister);
    // Only a change counts. If the register holds 3 and the operator moves by key to screen 5, the
    // unchanged 3 leaves the panel on screen 5.
    if (value == lastControl_) return;
    lastControl_ = value;
    // A value too large for a screen number is still remembered, so it does not count as new
    // again, but it is ignored.
    if (value > 0xFFFF) return;
    if (const auto index = ScreenIndex(static_cast<std::uint16_t>(value))) GoToScreen(*index);
}

void CPanelSimulation::Write(const PlcKey& key, std::uint32_t value) {
    memory_.Write(key, value);
    FollowControlRegister();
}

// The screen saver outranks the password prompt, and the prompt outranks the alarm list and clock.
PanelShows CPanelSimulation::shows() const {
    if (saver_) return PanelShows::Off;
    if (pending_) return PanelShows::Password;
    return overlay_;
}

void CPanelSimulation::Tap(PanelKey key) {
    Press(key);
    Release(key);
}

// The first handler that applies takes the key, in this order: saver, password, overlay, entry,
// function keys, built-in keys. Every press restarts the idle time.
void CPanelSimulation::Press(PanelKey key) {
    idleMs_ = 0;
    if (saver_) {  // the key only wakes the panel
        saver_ = false;
        return;
    }
    if (pending_) {
        PressInPassword(key);
        return;
    }
    if (overlay_ != PanelShows::Screen) {
        PressInOverlay(key);
        return;
    }
    if (entry_) {
        PressInEntry(key);
        return;
    }
    if (PressFunctionKey(key)) return;
    PressBuiltIn(key);
}

void CPanelSimulation::Release(PanelKey key) {
    // Only releasing the key that started a momentary coil has an effect: that coil goes back to
    // 0.
    if (momentary_ != key) return;
    if (momentaryCoil_) memory_.Write(*momentaryCoil_, 0);
    momentary_.reset();
    momentaryCoil_.reset();
}

// The alarm list scrolls with ↑ and ↓; ESC (or ALM on the alarm list) goes back to the screen.
bool CPanelSimulation::PressInOverlay(PanelKey key) {
    if (key == PanelKey::Esc || (key == PanelKey::Alm && overlay_ == PanelShows::AlarmList)) {
        overlay_ = PanelShows::Screen;
        return true;
    }
    // The clock view ignores every key except ESC.
    if (overlay_ != PanelShows::AlarmList) return false;
    const std::size_t count = AlarmsOn().size();
    // alarmTop_ stops at the last alarm, so at least one stays in view while any is on.
    if (key == PanelKey::Down && alarmTop_ + 1 < count) ++alarmTop_;
    if (key == PanelKey::Up && alarmTop_ > 0) --alarmTop_;
    return true;
}

// The first key record on the screen with this code and an action takes the key.
bool CPanelSimulation::PressFunctionKey(PanelKey key) {
    const SimScreen& s = Screen();
    for (std::size_t i = 0; i < s.keys.size(); ++i) {
        if (s.keys[i].keyCode != PanelKeyCode(key) || s.keys[i].action == KeyAction::None) continue;
        // The momentary key is remembered only when no password is still needed. When the action
        // runs later from the prompt, RunKey finds no matching momentaryCoil_ and leaves the coil
        // as it is.
        if (s.keys[i].action == KeyAction::CoilMomentary && !(s.keys[i].password && !unlocked_)) {
            momentary_ = key;
            momentaryCoil_ = s.keys[i].at.key;
        }
        AskPasswordOr(s.keys[i].password, {Pending::Kind::Key, i});
        return true;
    }
    return false;
}

void CPanelSimulation::PressBuiltIn(PanelKey key) {
    const SimScreen& s = Screen();
    switch (key) {
        case PanelKey::Set:
            // Searching from 0 with step 0 makes register 0 itself a candidate for the first
            // entry.
            if (const auto first = NextEntryRegister(0, 0)) {
                AskPasswordOr(s.registers[*first].password, {Pending::Kind::Entry, *first});
            }
            break;
        case PanelKey::Up:
        case PanelKey::Down: {
            // Up and Down go to the screen numbers the screen's record names. A number with no
            // screen does nothing.
            const auto target = ScreenIndex(key == PanelKey::Up ? s.upTarget : s.downTarget);
            if (target) GoToScreen(*target);
            break;
        }
        case PanelKey::Alm:
            overlay_ = PanelShows::AlarmList;
            alarmTop_ = 0;
            break;
        default: break;
    }
}

void CPanelSimulation::RunPending(const Pending& p) {
    if (p.kind == Pending::Kind::Entry) {
        StartEntry(p.index);
        return;
    }
    // Uses at(), which throws for an index past the screen's key records.
    RunKey(Screen().keys.at(p.index));
}

void CPanelSimulation::RunKey(const SimKey& k) {
    const PlcKey& at = k.at.key;
    switch (k.action) {
        case KeyAction::CoilOn: memory_.Write(at, 1); break;
        case KeyAction::CoilOff: memory_.Write(at, 0); break;
        case KeyAction::CoilInvert: memory_.Write(at, memory_.Read(at) == 0 ? 1 : 0); break;
        case KeyAction::CoilMomentary:
            // Only sets the coil that Press remembered, which Release later sets back to 0.
            if (momentaryCoil_ == at) memory_.Write(at, 1);
            break;
        case KeyAction::SetRegister: memory_.Write(at, k.value); break;
        case KeyAction::JumpScreen:
            if (const auto target = ScreenIndex(static_cast<std::uint16_t>(k.value))) GoToScreen(*target);
            break;
        case KeyAction::JumpAlarms:
            overlay_ = PanelShows::AlarmList;
            alarmTop_ = 0;
            break;
        case KeyAction::JumpClock: overlay_ = PanelShows::Clock; break;
        case KeyAction::None: break;
    }
    // Checking after every action lets a key that writes the control register switch screens.
    FollowControlRegister();
}

void CPanelSimulation::Advance(std::uint32_t ms) {
    elapsedMs_ += ms;
    idleMs_ += ms;
    const std::uint64_t minutes = render_.decoded().header.screenSaverMinutes;
    // A setting of 0 minutes disables the saver. With 2 minutes it starts once idle time reaches
    // 120000 ms, and it drops any prompt or entry.
    if (minutes > 0 && idleMs_ >= minutes * kMsPerMinute && !saver_) {
        saver_ = true;
        pending_.reset();
        entry_.reset();
    }
    // Trends and the control register follow time on every Advance, including while the saver is
    // on.
    SampleTrends(ms);
    FollowControlRegister();
}

std::vector<std::size_t> CPanelSimulation::AlarmsOn() const {
    std::vector<std::size_t> on;
    for (std::size_t i = 0; i < records_.alarms.count; ++i) {
        // Only bit 0 of each alarm coil counts.
        if ((memory_.Read(records_.alarms.Coil(i)) & 1u) != 0) on.push_back(i);
    }
    return on;
}

}  // namespace kelvo
