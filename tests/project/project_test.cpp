/*
 * Tests CProject's screen list, which is kept sorted by screen number: finding a position, adding
 * and removing a screen, and resetting for a new project, whose station defaults depend on the
 * protocol. WithScreens pushes screens directly in the order given, bypassing AddScreen, so their
 * targets are never set.
 */
#include "project/project.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

CProject WithScreens(std::initializer_list<std::uint16_t> numbers) {
    CProject p;
    for (auto n : numbers) p.screens.push_back(std::make_unique<CMainView>(n, ""));
    return p;
}

// A found screen gives its index. A missing one gives -(100 + the position it would take): 5 among
// {1,3,7} would go at 2, giving -102; 0 gives -100; 9 gives -103.
TEST(CProjectTest, FindScreenPositionReportsHitsAndInsertionPoints) {
    const CProject p = WithScreens({1, 3, 7});
    struct Case {
        std::uint16_t number;
        int expected;
    };
    const Case cases[] = {{1, 0}, {3, 1}, {7, 2}, {5, -102}, {9, -103}, {0, -100}, {2, -101}};
    for (const auto& c : cases) EXPECT_EQ(p.FindScreenPosition(c.number), c.expected) << c.number;
    // An empty project gives -100 for any number.
    EXPECT_EQ(CProject{}.FindScreenPosition(4), -100);
}

TEST(CProjectTest, AddScreenKeepsTheOrderAndSetsTargets) {
    CProject p = WithScreens({1, 3});
    // Screen 2 goes between 1 and 3 at index 1 and becomes current; its targets are its
    // neighbours' numbers.
    CMainView& added = p.AddScreen(2, "泵");
    EXPECT_EQ(p.currentScreenIndex, 1);
    EXPECT_EQ(p.CurrentScreen(), &added);
    EXPECT_EQ(added.upTarget, 1);
    EXPECT_EQ(added.downTarget, 3);
    EXPECT_EQ(added.description, "泵");
    // A number above all others is appended at the end and becomes current.
    p.AddScreen(10, "");
    ASSERT_EQ(p.screens.size(), 4u);
    EXPECT_EQ(p.screens[3]->number, 10);
    EXPECT_EQ(p.currentScreenIndex, 3);
    // A position past the end gives null.
    EXPECT_EQ(p.ScreenAt(4), nullptr);
}

TEST(CProjectTest, RemoveScreenAtKeepsTheOthersInOrder) {
    CProject p = WithScreens({1, 3, 7});
    p.RemoveScreenAt(1);
    ASSERT_EQ(p.screens.size(), 2u);
    EXPECT_EQ(p.screens[1]->number, 7);
    // A position past the end changes nothing.
    p.RemoveScreenAt(5);  // no such position: nothing happens
    EXPECT_EQ(p.screens.size(), 2u);
}

TEST(CProjectTest, NewProjectResetsSettingsByProtocol) {
    struct Case {
        int protocol;
        std::uint8_t plcStation;
        std::uint8_t alarmStation;
    };
    // Protocols 17 and 36 reset the PLC station to 0 but the alarm station to 1; the others set
    // both to the same value.
    const Case cases[] = {{5, 0, 0}, {2, 2, 2}, {3, 1, 1}, {17, 0, 1}, {36, 0, 1}};
    for (const auto& c : cases) {
        CProject p;
        p.panel.password = 99;
        p.panel.panelFlags = 7;
        p.alarmList.texts = {"x"};
        // Password, flags and alarm texts set beforehand must all be reset.
        p.ResetForNewProject(c.protocol);
        EXPECT_EQ(p.panel.plcStation, c.plcStation) << c.protocol;
        EXPECT_EQ(p.alarmList.station, c.alarmStation) << c.protocol;
        EXPECT_EQ(p.panel.password, 0);
        EXPECT_EQ(p.panel.panelFlags, 0);
        EXPECT_EQ(p.panel.screenSaverDelay, 3);
        EXPECT_TRUE(p.alarmList.texts.empty());
        ASSERT_EQ(p.screens.size(), 1u);
        EXPECT_EQ(p.screens[0]->number, 1);
        // The one new screen gets up target 0 and down target 2, as AddScreen gives screen 1.
        EXPECT_EQ(p.screens[0]->upTarget, 0);
        EXPECT_EQ(p.screens[0]->downTarget, 2);
        EXPECT_TRUE(p.projectOpen);
        EXPECT_EQ(p.profile.numberFormats.size(), 3u);
    }
}

}  // namespace
}  // namespace kelvo
