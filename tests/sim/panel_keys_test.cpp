// The simulated panel's keys: function keys, screen targets, entry, password, alarm list, the
// control register and the screen saver.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace kelvo {
namespace {

using namespace sim_test;
using K = PanelKey;

// The panel password; TypePassword enters it as the digits 1, 2, 3, 4.
constexpr std::uint16_t kPassword = 1234;
constexpr std::uint8_t kKeyF1 = 9;  // key number of "1"

// Builds a project with three screens: screen 1 comes from NewProject, and screens 2 and 3 are
// added. The panel password is kPassword.
std::unique_ptr<CProject> ThreeScreens() {
    auto project = image_test::NewProject(3);
    project->panel.password = kPassword;
    project->AddScreen(2, "");
    project->AddScreen(3, "");
    return project;
}

// Types the digits of kPassword and confirms with Ent; it has to match kPassword.
void TypePassword(SimPanel& panel) { panel.Tap({K::D1, K::D2, K::D3, K::D4, K::Ent}); }

// One function key case. As the cases below show, coil operation 0 sets, 1 resets and 2 toggles
// the coil, and jump kind 0 goes to jumpScreen, 1 to the alarm list and 2 to the clock.
struct KeyCase {
    std::uint8_t action;  // 0 coil, 1 jump, 2 set register
    std::uint8_t coilOperation;
    std::uint8_t jumpKind;
    // Written to the key's location before the tap; jumps have no location, so it is not used for
    // them.
    std::uint32_t before;
    std::uint32_t after;  // coil or register after the key
    PanelShows shows;
    std::uint16_t screen;
};

// Each case runs twice, without and with a key password. With a password, the tap only brings up
// the prompt, and the action runs after the correct entry.
TEST(PanelKeysTest, FunctionKeyActionsWithAndWithoutPassword) {
    const KeyCase cases[] = {
        {0, 0, 0, 0, 1, PanelShows::Screen, 1},    {0, 1, 0, 1, 0, PanelShows::Screen, 1},
        {0, 2, 0, 0, 1, PanelShows::Screen, 1},    {0, 2, 0, 1, 0, PanelShows::Screen, 1},
        {2, 0, 0, 0, 4321, PanelShows::Screen, 1}, {1, 0, 0, 0, 0, PanelShows::Screen, 3},
        {1, 0, 1, 0, 0, PanelShows::AlarmList, 1}, {1, 0, 2, 0, 0, PanelShows::Clock, 1},
    };
    for (const bool password : {false, true}) {
        for (const KeyCase& c : cases) {
            auto project = ThreeScreens();
            auto& key = image_test::AddKey(*project->screens[0], kKeyF1);
            key.action = c.action;
            key.coilOperation = c.coilOperation;
            key.jumpKind = c.jumpKind;
            key.jumpScreen = 3;
            key.setValue = 4321;
            key.address = 30;
            key.password = password ? 1 : 0;
            SimPanel panel(*project);
            // The simulator's location for the key, resolved from address 30.
            const PlcKey at = panel.Screen().keys.at(0).at.key;
            if (c.action != 1) panel.sim->Write(at, c.before);
            panel.Tap({K::D1});
            const std::string what = "action " + std::to_string(c.action) + "/" + std::to_string(c.coilOperation) +
                                     "/" + std::to_string(c.jumpKind) + (password ? " with password" : "");
            if (password) {
                EXPECT_EQ(panel.sim->shows(), PanelShows::Password) << what;
                // While the prompt shows, the action has not run: memory still holds the preset
                // value, or 0 for a jump.
                EXPECT_EQ(panel.sim->memory().Read(at), c.action == 1 ? 0 : c.before) << what;
                panel.Tap({K::D9, K::Ent});  // wrong: the prompt stays
                EXPECT_EQ(panel.sim->shows(), PanelShows::Password) << what;
                TypePassword(panel);
            }
            EXPECT_EQ(panel.sim->shows(), c.shows) << what;
            EXPECT_EQ(panel.sim->screenNumber(), c.screen) << what;
            if (c.action != 1) {
                EXPECT_EQ(panel.sim->memory().Read(at), c.after) << what;
            }
        }
    }
}

// Coil operation 3 holds the coil at 1 while the key is pressed, still 1 after 500 ms, and drops
// it to 0 on release. With a password, the first tap only opens the prompt; once the password has
// been given, presses act directly.
TEST(PanelKeysTest, MomentaryCoilIsOnWhileTheKeyIsHeld) {
    for (const bool password : {false, true}) {
        auto project = ThreeScreens();
        auto& key = image_test::AddKey(*project->screens[0], kKeyF1);
        key.action = 0;
        key.coilOperation = 3;
        key.password = password ? 1 : 0;
        SimPanel panel(*project);
        const PlcKey at = panel.Screen().keys.at(0).at.key;
        if (password) {
            panel.sim->Tap(K::D1);
            EXPECT_EQ(panel.sim->memory().Read(at), 0u);
            TypePassword(panel);  // given once for the screen
        }
        panel.sim->Press(K::D1);
        EXPECT_EQ(panel.sim->memory().Read(at), 1u);
        panel.sim->Advance(500);
        EXPECT_EQ(panel.sim->memory().Read(at), 1u);
        panel.sim->Release(K::D1);
        EXPECT_EQ(panel.sim->memory().Read(at), 0u);
    }
}

TEST(PanelKeysTest, UpAndDownGoToTheScreensTargetsThatExist) {
    auto project = ThreeScreens();  // screen 1: up 0 (none), down 2
    SimPanel panel(*project);
    EXPECT_EQ(panel.sim->screenNumber(), 1);
    panel.Tap({K::Up});
    EXPECT_EQ(panel.sim->screenNumber(), 1);
    panel.Tap({K::Down, K::Down});
    EXPECT_EQ(panel.sim->screenNumber(), 3);
    panel.Tap({K::Down});  // 4 does not exist
    EXPECT_EQ(panel.sim->screenNumber(), 3);
    panel.Tap({K::Up});
    EXPECT_EQ(panel.sim->screenNumber(), 2);
}

// Two entry registers and one shown only; limits 10 to 500 on the first.
struct EntryPanel {
    std::unique_ptr<CProject> project = ThreeScreens();
    std::unique_ptr<SimPanel> panel;
    PlcKey first, second;

    // Adds the shown register at (0, 0) and the two entry registers at (0, 16) and (0, 32); only
    // the first entry register has limits and may need the password.
    explicit EntryPanel(bool password = false) {
        CMainView& s = *project->screens[0];
        auto& shown = image_test::AddRegister(s, 0, 0);
        shown.address = 1;
        auto& a = image_test::AddRegister(s, 0, 16);
        a.address = 2;
        a.entry = 1;
        a.password = password ? 1 : 0;
        a.limitsOn = 1;
        a.inputLower = 10;
        a.inputUpper = 500;
        auto& b = image_test::AddRegister(s, 0, 32);
        b.address = 3;
        b.entry = 1;
        panel = std::make_unique<SimPanel>(*project);
        // Index 0 is the display-only register, so the entry registers are the second and third in
        // the screen's list.
        first = panel->Screen().registers.at(1).at.key;
        second = panel->Screen().registers.at(2).at.key;
    }
};

// Set opens entry on the first entry register; digits fill the five-wide field from the right ("
// 42"), and Ent writes the value and closes the field.
TEST(PanelKeysTest, EntryWritesValuesWithinTheLimits) {
    EntryPanel e;
    SimPanel& p = *e.panel;
    p.Tap({K::Set});
    ASSERT_TRUE(p.sim->entry());
    EXPECT_EQ(p.sim->entry()->key, e.first);
    p.Tap({K::D4, K::D2});
    EXPECT_EQ(p.sim->entry()->text, "   42");
    p.Tap({K::Ent});
    EXPECT_FALSE(p.sim->entry());
    EXPECT_EQ(p.sim->memory().Read(e.first), 42u);
}

// 501 is above the upper limit of 500, so it is refused: the field shows dashes, stays open and
// memory is untouched. The digits typed after a refusal start a new value: 9 is refused as below
// 10, and 10, the lower limit itself, is written.
TEST(PanelKeysTest, EntryOutsideTheLimitsIsRefusedVisibly) {
    EntryPanel e;
    SimPanel& p = *e.panel;
    p.Tap({K::Set, K::D5, K::D0, K::D1, K::Ent});
    ASSERT_TRUE(p.sim->entry());
    EXPECT_TRUE(p.sim->entry()->refused);
    EXPECT_EQ(p.sim->entry()->text, "-----");
    EXPECT_EQ(p.sim->memory().Read(e.first), 0u);
    p.Tap({K::D9, K::Ent});  // below the lower limit 10
    EXPECT_TRUE(p.sim->entry()->refused);
    p.Tap({K::D1, K::D0, K::Ent});
    EXPECT_FALSE(p.sim->entry());
    EXPECT_EQ(p.sim->memory().Read(e.first), 10u);
}

// Esc closes without writing. Down moves to the next entry register and wraps back to the first.
// From the first, Up goes to the second, where Clr discards the 8 so that 6 is written.
TEST(PanelKeysTest, EntryCancelledMovedAndCleared) {
    EntryPanel e;
    SimPanel& p = *e.panel;
    p.Tap({K::Set, K::D7, K::Esc});
    EXPECT_FALSE(p.sim->entry());
    EXPECT_EQ(p.sim->memory().Read(e.first), 0u);
    p.Tap({K::Set, K::Down});
    EXPECT_EQ(p.sim->entry()->key, e.second);
    p.Tap({K::Down});  // wraps round to the first
    EXPECT_EQ(p.sim->entry()->key, e.first);
    p.Tap({K::Up, K::D8, K::Clr, K::D6, K::Ent});
    EXPECT_EQ(p.sim->memory().Read(e.second), 6u);
    // A full field takes no more digits; without limits the register's range applies.
    p.Tap({K::Set, K::Down, K::D6, K::D5, K::D5, K::D3, K::D5, K::D9});
    EXPECT_EQ(p.sim->entry()->text, "65535");
    p.Tap({K::Ent});
    EXPECT_EQ(p.sim->memory().Read(e.second), 65535u);
    p.Tap({K::Set, K::Down, K::D6, K::D5, K::D5, K::D3, K::D6, K::Ent});
    EXPECT_TRUE(p.sim->entry()->refused);
    p.Tap({K::Esc});
    // The edited register shows inverted.
    p.Tap({K::Set});
    const DotMatrix dots = p.Dots();
    EXPECT_TRUE(dots.At(0, 16));
    EXPECT_FALSE(dots.At(0, 32));
}

// On a password register, Set shows the prompt instead of the entry field, and Esc returns to the
// screen; entry opens only after the password.
TEST(PanelKeysTest, EntryOnAPasswordRegisterAsksFirst) {
    EntryPanel e(true);
    SimPanel& p = *e.panel;
    p.Tap({K::Set});
    EXPECT_EQ(p.sim->shows(), PanelShows::Password);
    EXPECT_FALSE(p.sim->entry());
    p.Tap({K::Esc});
    EXPECT_EQ(p.sim->shows(), PanelShows::Screen);
    p.Tap({K::Set});
    TypePassword(p);
    ASSERT_TRUE(p.sim->entry());
    p.Tap({K::D2, K::D0, K::Ent});
    EXPECT_EQ(p.sim->memory().Read(e.first), 20u);
}

// Three alarm texts with coils starting at address 64. Coils 2 and 0 are turned on, AlarmsOn lists
// them in ascending order, and Alm draws exactly what DrawAlarmTexts draws for {0, 2}, leaving
// rows 32 to 64 blank.
TEST(PanelKeysTest, AlarmListShowsTheTextsOfTheCoilsThatAreOn) {
    auto project = ThreeScreens();
    project->alarmList.texts = {"A1", "B2", "C3"};
    project->alarmList.address = 64;
    SimPanel panel(*project);
    const SimAlarmRun& run = panel.sim->records().alarms;
    ASSERT_EQ(run.count, 3u);
    EXPECT_EQ(run.first.address, 64);
    panel.sim->Write(run.Coil(2), 1);
    panel.sim->Write(run.Coil(0), 1);
    EXPECT_EQ(panel.sim->AlarmsOn(), (std::vector<std::size_t>{0, 2}));
    panel.Tap({K::Alm});
    EXPECT_EQ(panel.sim->shows(), PanelShows::AlarmList);
    DotMatrix expected(192, 64);
    const std::size_t on[] = {0, 2};
    panel.sim->render().DrawAlarmTexts(expected, on);
    EXPECT_EQ(panel.Dots().Rows(), expected.Rows());
    EXPECT_EQ(DotsIn(panel.Dots(), {0, 32, 192, 64}), 0);
    panel.Tap({K::Esc});
    EXPECT_EQ(panel.sim->shows(), PanelShows::Screen);
}

// Writing 3 to the control register at address 50 moves the panel to screen 3, and the report
// register, which starts at 1, follows. After the operator moves to screen 2, the control
// register's unchanged 3 does not pull the panel back; only a change does, and a number with no
// screen, such as 9, is ignored.
TEST(PanelKeysTest, ControlRegisterChangesTheScreenAndTheReportFollows) {
    auto project = ThreeScreens();
    project->panel.panelFlags = 0x03;
    project->panel.controlRegisterAddress = 50;
    SimPanel panel(*project);
    const PlcKey control = panel.sim->records().controlRegister;
    const PlcKey report = panel.sim->records().reportRegister;
    EXPECT_EQ(control.address, 50);
    EXPECT_NE(report, control);
    EXPECT_EQ(panel.sim->memory().Read(report), 1u);
    panel.sim->Write(control, 3);
    EXPECT_EQ(panel.sim->screenNumber(), 3);
    EXPECT_EQ(panel.sim->memory().Read(report), 3u);
    panel.Tap({K::Up});  // the operator moves on; an unchanged number does not pull back
    panel.sim->Advance(100);
    EXPECT_EQ(panel.sim->screenNumber(), 2);
    EXPECT_EQ(panel.sim->memory().Read(report), 2u);
    panel.sim->Write(control, 9);  // no such screen
    EXPECT_EQ(panel.sim->screenNumber(), 2);
}

// With a one-minute delay, the panel still shows the screen at 59,999 ms and is off at 60,000 ms.
// Action 0 blanks the display; action 1 shows screen 3, rendered as index 2. The first key only
// wakes the panel, leaving it on screen 1 with its earlier image.
TEST(PanelKeysTest, ScreenSaverTurnsTheDisplayOffOrShowsItsScreen) {
    for (const std::uint8_t action : {0, 1}) {
        auto project = ThreeScreens();
        image_test::AddText(*project->screens[0], "X");
        image_test::AddText(*project->screens[2], "Y", 8, 8);
        project->panel.screenSaverDelay = 1;  // one minute
        project->panel.screenSaverAction = action;
        project->panel.screenSaverScreen = 3;
        SimPanel panel(*project);
        const auto awake = panel.Dots().Rows();
        panel.sim->Advance(59'999);
        EXPECT_EQ(panel.sim->shows(), PanelShows::Screen);
        panel.sim->Advance(1);
        EXPECT_EQ(panel.sim->shows(), PanelShows::Off);
        if (action == 0) {
            EXPECT_EQ(DotsIn(panel.Dots(), {0, 0, 192, 64}), 0);
        } else {
            const CScreenRender render(panel.image);
            EXPECT_EQ(panel.Dots().Rows(), render.Render(2, panel.Fonts()).Rows());
        }
        panel.Tap({K::Down});  // wakes only
        EXPECT_EQ(panel.sim->shows(), PanelShows::Screen);
        EXPECT_EQ(panel.sim->screenNumber(), 1);
        EXPECT_EQ(panel.Dots().Rows(), awake);
    }
}

// Reset goes back to initial screen 2 and clears the control register, which was set to 5 before.
TEST(PanelKeysTest, ResetStartsOver) {
    auto project = ThreeScreens();
    project->panel.initialScreen = 2;
    SimPanel panel(*project);
    EXPECT_EQ(panel.sim->screenNumber(), 2);
    panel.Tap({K::Down});
    panel.sim->Write(panel.sim->records().controlRegister, 5);
    panel.sim->Reset();
    EXPECT_EQ(panel.sim->screenNumber(), 2);
    EXPECT_EQ(panel.sim->memory().Read(panel.sim->records().controlRegister), 0u);
}

}  // namespace
}  // namespace kelvo
