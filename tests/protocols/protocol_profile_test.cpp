/*
 * Checks ApplyProtocolProfile, which overwrites a ProtocolProfile in place from one protocol's
 * row. A row sets the station range, the address maxima, the bit index limit, the key, light,
 * alarm and word area lists, and several codes and flags. Expected holds the wanted values, with
 * defaults for the common case. Applied presets controlShow entry 3 to a marker before applying
 * the row, and ExpectProfile compares each checked field. The tests cover each kind of row,
 * reapplying over another protocol, unknown numbers, protocol 21's station, the side effects
 * reported for protocols 1 and 2, and protocol 31's named-parameter lists.
 */
#include "protocols/protocol_profile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Rows of hand-aligned tables keep their layout.
// clang-format off

namespace kelvo {
namespace {

using Names = std::vector<std::string>;

// controlShow entry 3 is never touched by a profile: tests start it at this value to see that.
constexpr std::uint8_t kEntry3Marker = 9;

// What one protocol's profile must hold; fields left out hold the values most protocols have.
struct Expected {
    int protocol = 0;
    std::uint8_t stationMin = 0;
    std::uint8_t stationMax = 0;
    std::uint16_t bitAddressMax = 0;
    std::uint16_t wordAddressMax = 0;
    std::uint8_t bitIndexMax = 0;
    Names keyBits;
    Names lightBits;
    Names alarmBits;
    Names words;
    // Defaults to two words. Rows 1, 2 and 17 lower it to 1.
    std::uint8_t maxWords = 2;
    // Rows 1 and 42 set hexAddresses, and protocol 7 is the row shown with octalAddresses set.
    int hexAddresses = 0;
    int octalAddresses = 0;
    // The default offset is 0. Protocol 2 uses 3, so its baud list begins at rate code 3.
    std::uint8_t baudCodeOffset = 0;
    // Defaults to 1. Rows 2, 30, 33, 40 and 42 use 2.
    std::uint8_t protocolSubCode = 1;
    // Both panel flags default to 1. Protocol 1 clears both, protocol 2 clears only the register
    // requirement, and protocol 31 clears only the enabled flag.
    int panelFlagsEnabled = 1;
    int panelFlagsRequireRegister = 1;
    // This is the pattern most rows share. Many rows use {0, 0, 5, ...} instead, but entry 3 must
    // keep the marker in every row.
    std::array<std::uint8_t, 7> controlShow{5, 0, 5, kEntry3Marker, 0, 0, 5};
};

// The station argument defaults to 0. Among the checked rows, only protocol 21 turns it into its
// station range.
ProtocolProfile Applied(int protocol, std::uint8_t commStation = 0) {
    ProtocolProfile p;
    // The marker is set before applying, so any write to entry 3 by the profile shows up as a
    // mismatch.
    p.controlShow[3] = kEntry3Marker;
    ApplyProtocolProfile(p, protocol, commStation);
    return p;
}

// The scoped trace labels every failure below with the protocol being checked.
void ExpectProfile(const ProtocolProfile& p, const Expected& e) {
    SCOPED_TRACE("protocol " + std::to_string(e.protocol));
    EXPECT_EQ(p.stationMin, e.stationMin);
    EXPECT_EQ(p.stationMax, e.stationMax);
    EXPECT_EQ(p.bitAddressMax, e.bitAddressMax);
    EXPECT_EQ(p.wordAddressMax, e.wordAddressMax);
    EXPECT_EQ(p.bitIndexMax, e.bitIndexMax);
    EXPECT_EQ(p.keyBitAreas, e.keyBits);
    EXPECT_EQ(p.lightBitAreas, e.lightBits);
    EXPECT_EQ(p.alarmBitAreas, e.alarmBits);
    EXPECT_EQ(p.wordAreas, e.words);
    // numberFormats and alarmListEnabled are compared with fixed values. Every row, and also the
    // fallback for unknown numbers, must therefore set them identically.
    EXPECT_EQ(p.numberFormats, (Names{"无符号", "HEX", "有符号"}));
    EXPECT_EQ(p.maxWords, e.maxWords);
    EXPECT_EQ(p.alarmListEnabled, 1);
    EXPECT_EQ(p.hexAddresses, e.hexAddresses);
    EXPECT_EQ(p.octalAddresses, e.octalAddresses);
    EXPECT_EQ(p.baudCodeOffset, e.baudCodeOffset);
    EXPECT_EQ(p.protocolSubCode, e.protocolSubCode);
    EXPECT_EQ(p.panelFlagsEnabled, e.panelFlagsEnabled);
    EXPECT_EQ(p.panelFlagsRequireRegister, e.panelFlagsRequireRegister);
    // Comparing the std::array checks all seven entries at once, including the marker at 3.
    EXPECT_EQ(p.controlShow, e.controlShow);
}

// One protocol of each kind of row: shared rows, rows with their own bit lists, and each kind
// of override.
const Expected kRows[] = {
    {.protocol = 1, .stationMin = 1, .stationMax = 15, .bitAddressMax = 65535, .wordAddressMax = 65535,
     .bitIndexMax = 255, .keyBits = {"B", "W", "D"}, .lightBits = {"B", "W", "D"}, .alarmBits = {"B", "W", "D"},
     .words = {"B", "W", "D"}, .maxWords = 1, .hexAddresses = 1, .panelFlagsEnabled = 0,
     .panelFlagsRequireRegister = 0, .controlShow = {5, 5, 0, kEntry3Marker, 5, 5, 0}},
    {.protocol = 2, .stationMin = 2, .stationMax = 126, .bitAddressMax = 9999, .wordAddressMax = 8191,
     .bitIndexMax = 7, .keyBits = {"M"}, .lightBits = {"M"}, .alarmBits = {"M"}, .words = {"VW", "VD"},
     .maxWords = 1, .baudCodeOffset = 3, .protocolSubCode = 2, .panelFlagsRequireRegister = 0},
    {.protocol = 16, .stationMin = 1, .stationMax = 247, .bitAddressMax = 65535, .wordAddressMax = 65535,
     .bitIndexMax = 15, .keyBits = {"0x"}, .lightBits = {"0x", "1x"}, .alarmBits = {"0x", "1x"},
     .words = {"4x", "3x"}, .controlShow = {0, 0, 5, kEntry3Marker, 0, 0, 5}},
    {.protocol = 46, .stationMin = 1, .stationMax = 1, .bitAddressMax = 9999, .wordAddressMax = 9999,
     .bitIndexMax = 0, .keyBits = {"M"}, .lightBits = {"M"}, .alarmBits = {"M"}, .words = {"D"},
     .controlShow = {0, 0, 5, kEntry3Marker, 0, 0, 5}},
    {.protocol = 6, .stationMin = 1, .stationMax = 254, .bitAddressMax = 9999, .wordAddressMax = 32767,
     .bitIndexMax = 15, .keyBits = {"R"}, .lightBits = {"R"}, .alarmBits = {"R"}, .words = {"DT"}},
    {.protocol = 7, .stationMin = 1, .stationMax = 1, .bitAddressMax = 9999, .wordAddressMax = 9999,
     .bitIndexMax = 0, .keyBits = {"M"}, .lightBits = {"M"}, .alarmBits = {"M"}, .words = {"R"},
     .octalAddresses = 1, .controlShow = {0, 0, 5, kEntry3Marker, 0, 0, 5}},
    {.protocol = 15, .stationMin = 1, .stationMax = 1, .bitAddressMax = 9999, .wordAddressMax = 9999,
     .bitIndexMax = 15, .keyBits = {"B3", "B9", "B10", "B11", "B12", "B13"},
     .lightBits = {"B3", "B9", "B10", "B11", "B12", "B13"}, .alarmBits = {"B3", "B9", "B10", "B11", "B12", "B13"},
     .words = {"N7", "N9", "N10", "N11", "N12", "N13", "N14", "N15"}},
    {.protocol = 17, .stationMin = 0, .stationMax = 253, .bitAddressMax = 9999, .wordAddressMax = 9999,
     .bitIndexMax = 0, .keyBits = {"F"}, .lightBits = {"F"}, .alarmBits = {"F"}, .words = {"R"}, .maxWords = 1,
     .controlShow = {0, 0, 5, kEntry3Marker, 0, 0, 5}},
    {.protocol = 25, .stationMin = 1, .stationMax = 247, .bitAddressMax = 65535, .wordAddressMax = 65535,
     .bitIndexMax = 15, .keyBits = {"0x", "4x"}, .lightBits = {"0x", "1x", "3x", "4x"},
     .alarmBits = {"0x", "3x", "4x"}, .words = {"3x", "4x", "5x", "6x"}},
    {.protocol = 20, .stationMin = 1, .stationMax = 247, .bitAddressMax = 9999, .wordAddressMax = 9999,
     .bitIndexMax = 15, .keyBits = {"M", "SM", "Y", "X", "S", "T", "C"},
     .lightBits = {"M", "SM", "Y", "X", "S", "T", "C"}, .alarmBits = {"M", "SM"},
     .words = {"D", "SD", "Z", "T", "C", "C_double"}, .controlShow = {0, 0, 5, kEntry3Marker, 0, 0, 5}},
    {.protocol = 23, .stationMin = 0, .stationMax = 255, .bitAddressMax = 9999, .wordAddressMax = 9999,
     .bitIndexMax = 0, .keyBits = {"M", "Y", "S"}, .lightBits = {"X", "M", "Y", "S"}, .alarmBits = {"M"},
     .words = {"D"}},
    {.protocol = 37, .stationMin = 1, .stationMax = 255, .bitAddressMax = 20000, .wordAddressMax = 20000,
     .bitIndexMax = 255, .keyBits = {"R"}, .lightBits = {"R"}, .alarmBits = {"R"}, .words = {"DM", "TM"},
     .controlShow = {0, 0, 5, kEntry3Marker, 0, 0, 5}},
    {.protocol = 27, .stationMin = 0, .stationMax = 0, .bitAddressMax = 65535, .wordAddressMax = 65535,
     .bitIndexMax = 15, .keyBits = {"H", "W", "CIO", "A"}, .lightBits = {"H", "W", "CIO", "A"},
     .alarmBits = {"H", "W", "CIO", "A"}, .words = {"D", "H", "W", "CIO", "A"}},
    {.protocol = 28, .stationMin = 1, .stationMax = 247, .bitAddressMax = 65535, .wordAddressMax = 65535,
     .bitIndexMax = 15, .keyBits = {"M", "S"}, .lightBits = {"X", "Y", "M", "S", "T", "C"},
     .alarmBits = {"M", "S"}, .words = {"D", "Z", "V"}, .controlShow = {0, 0, 5, kEntry3Marker, 0, 0, 5}},
    {.protocol = 30, .stationMin = 1, .stationMax = 255, .bitAddressMax = 31, .wordAddressMax = 4094,
     .bitIndexMax = 7, .keyBits = {"M", "Q"}, .lightBits = {"M", "Q", "I"}, .alarmBits = {"M", "Q"},
     .words = {"AIW", "AQW", "VW"}, .protocolSubCode = 2},
    {.protocol = 31, .stationMin = 1, .stationMax = 255, .bitAddressMax = 255, .wordAddressMax = 255,
     .bitIndexMax = 0, .keyBits = {"RC", "AI", "UI", "AU", "DI", "DU"},
     .lightBits = {"RC", "AI", "UI", "AU", "DI", "DU"}, .alarmBits = {},
     .words = {"RC", "KV", "AI", "UI", "AU", "DI", "DU"}, .panelFlagsEnabled = 0,
     .controlShow = {0, 0, 0, kEntry3Marker, 0, 0, 5}},
    {.protocol = 33, .stationMin = 0, .stationMax = 255, .bitAddressMax = 9999, .wordAddressMax = 65535,
     .bitIndexMax = 15, .keyBits = {"M"}, .lightBits = {"M"}, .alarmBits = {"M"}, .words = {"R"},
     .protocolSubCode = 2, .controlShow = {0, 0, 5, kEntry3Marker, 0, 0, 5}},
    {.protocol = 40, .stationMin = 0, .stationMax = 255, .bitAddressMax = 9999, .wordAddressMax = 9999,
     .bitIndexMax = 7, .keyBits = {}, .lightBits = {}, .alarmBits = {}, .words = {"DM"}, .protocolSubCode = 2},
    {.protocol = 42, .stationMin = 0, .stationMax = 255, .bitAddressMax = 8191, .wordAddressMax = 12287,
     .bitIndexMax = 0, .keyBits = {"M"}, .lightBits = {"M"}, .alarmBits = {"M"}, .words = {"D"},
     .hexAddresses = 1, .protocolSubCode = 2, .controlShow = {0, 0, 5, kEntry3Marker, 0, 0, 5}},
    {.protocol = 44, .stationMin = 1, .stationMax = 255, .bitAddressMax = 255, .wordAddressMax = 255,
     .bitIndexMax = 255, .keyBits = {"CTL"}, .lightBits = {"CTL"}, .alarmBits = {"ALM"},
     .words = {"Int", "Float"}, .controlShow = {5, 5, 5, kEntry3Marker, 0, 0, 5}},
};

TEST(ProtocolProfileTest, RowsSetLimitsListsAndOverrides) {
    // Each row is applied to a fresh profile through Applied.
    for (const Expected& e : kRows) ExpectProfile(Applied(e.protocol), e);
}

// Applying over another protocol's profile must leave nothing of it behind.
TEST(ProtocolProfileTest, RowsDoNotDependOnThePreviousProtocol) {
    for (const Expected& e : kRows) {
        // Each previous protocol leaves something unusual behind. Protocol 1 leaves both panel
        // flags cleared, 2 leaves offset 3 and sub code 2, 31 leaves an empty alarm list and a
        // zero entry 2, and 44 leaves controlShow starting 5, 5, 5. A field that a row does not
        // reset would therefore fail here.
        for (int previous : {1, 2, 31, 44}) {
            ProtocolProfile p = Applied(previous);
            // Station 0 matches Applied's default, so this path must produce the same profile as
            // the fresh one.
            ApplyProtocolProfile(p, e.protocol, 0);
            ExpectProfile(p, e);
        }
    }
}

TEST(ProtocolProfileTest, EveryCatalogueProtocolHasARow) {
    // Every number 1..46 needs a row with at least one word area and a station range whose min is
    // not above its max. For example, protocol 21 at station 0 gives 0..0, which passes.
    for (int protocol = 1; protocol <= 46; ++protocol) {
        const ProtocolProfile p = Applied(protocol);
        EXPECT_FALSE(p.wordAreas.empty()) << "protocol " << protocol;
        EXPECT_LE(p.stationMin, p.stationMax) << "protocol " << protocol;
    }
}

TEST(ProtocolProfileTest, SwitchingProtocolReplacesTheLists) {
    // Applying protocol 5 replaces protocol 3's lists instead of appending to them. The 4x and 3x
    // word areas are gone, and protocol 5's own range 0..99 is in place.
    ProtocolProfile p = Applied(3);
    EXPECT_EQ(p.wordAreas, (Names{"4x", "3x"}));
    ApplyProtocolProfile(p, 5, 0);
    EXPECT_EQ(p.wordAreas, (Names{"DM"}));
    EXPECT_EQ(p.keyBitAreas, (Names{"IR"}));
    EXPECT_EQ(p.stationMin, 0);
    EXPECT_EQ(p.stationMax, 99);
}

// Protocols without a row: defaults and empty lists, but the station range and address maxima
// of the previous protocol stay.
TEST(ProtocolProfileTest, ProtocolWithoutRowKeepsRangeAndMaxima) {
    // None of these numbers has a row. Station 9 is passed to show that it does not reach the
    // station range, which must equal the previous protocol's range.
    for (int protocol : {0, 47, 100, 255}) {
        for (int previous : {2, 31}) {
            ProtocolProfile p = Applied(previous);
            // The copy is taken first because ApplyProtocolProfile changes p in place.
            const ProtocolProfile before = p;
            const ProfileSideEffects effects = ApplyProtocolProfile(p, protocol, 9);
            // A default Expected describes the fallback profile: bit index limit 0, empty area
            // lists, maxWords 2, sub code 1, both panel flags 1 and the default controlShow. Only
            // the four carried-over values are copied from the previous profile.
            Expected e;
            e.protocol = protocol;
            e.stationMin = before.stationMin;
            e.stationMax = before.stationMax;
            e.bitAddressMax = before.bitAddressMax;
            e.wordAddressMax = before.wordAddressMax;
            ExpectProfile(p, e);
            // Even when the previous protocol is 31, every named-parameter list ends up empty, so
            // an unknown number clears them.
            for (const auto& list : p.namedParameters) EXPECT_TRUE(list.empty());
            // Unlike protocols 1 and 2, an unknown number requests no side effect.
            EXPECT_FALSE(effects.clearPanelFlags);
            EXPECT_FALSE(effects.resetControlRegisterArea);
        }
    }
}

TEST(ProtocolProfileTest, ModbusServerStationIsTheCommunicationStation) {
    // For protocol 21, the station range collapses to the given station, so 0, 5 and 255 each give
    // min == max == station.
    const Names expectedWords{"4x"};
    for (std::uint8_t station : {0, 5, 255}) {
        const ProtocolProfile p = Applied(21, station);
        ExpectProfile(p, {.protocol = 21, .stationMin = station, .stationMax = station, .bitAddressMax = 65535,
                          .wordAddressMax = 65535, .bitIndexMax = 15, .keyBits = {"0x", "4x"},
                          .lightBits = {"0x", "4x"}, .alarmBits = {"0x"}, .words = expectedWords});
    }
    // Other protocols ignore the communication station.
    EXPECT_EQ(Applied(3, 5).stationMin, 1);
    // Protocol 14 uses a communication station, but at station 5 it keeps its maximum of 255.
    EXPECT_EQ(Applied(14, 5).stationMax, 255);
}

TEST(ProtocolProfileTest, SideEffectsOnlyForProtocolsOneAndTwo) {
    // Each number 0..50 is applied to a fresh profile. Only 1 requests clearing the panel flags,
    // and only 2 requests resetting the control register area.
    for (int protocol = 0; protocol <= 50; ++protocol) {
        ProtocolProfile p;
        const ProfileSideEffects effects = ApplyProtocolProfile(p, protocol, 1);
        EXPECT_EQ(effects.clearPanelFlags, protocol == 1) << "protocol " << protocol;
        EXPECT_EQ(effects.resetControlRegisterArea, protocol == 2) << "protocol " << protocol;
    }
}

// The named-parameter lists of protocol 31: list sizes by set and module, in the header's order.
TEST(ProtocolProfileTest, KtcFillsTheTwentySixNamedParameterLists) {
    const ProtocolProfile p = Applied(31);
    // There are 26 lists: two word sets of seven modules and two bit sets of six, since bit sets
    // have no KV list. In index terms, word set A is 0..6, word set B is 7..13, bit set A is
    // 14..19 and bit set B is 20..25.
    const std::array<std::size_t, ProtocolProfile::kNamedParameterLists> sizes = {
        27, 20, 17, 19, 17, 6, 4,  // word set A: RC, KV, AI, UI, AU, DI, DU
        22, 19, 12, 13, 7, 6, 4,   // word set B
        11, 2, 3, 1, 3, 4,         // bit set A: RC, AI, UI, AU, DI, DU
        13, 3, 5, 2, 6, 6,         // bit set B
    };
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(p.namedParameters[i].size(), sizes[i]) << "list " << i;
    }
    // Index 1 is word set A's KV list of 20 names: Value and Unit, then X1..X9 at 2..10 and Y1..Y9
    // at 11..19.
    const auto& kvA = p.namedParameters[1];
    EXPECT_EQ((Names{kvA.begin(), kvA.begin() + 4}), (Names{"Value", "Unit", "X1", "X2"}));
    EXPECT_EQ(kvA[10], "X9");
    EXPECT_EQ(kvA[11], "Y1");
    EXPECT_EQ(kvA.back(), "Y9");
    EXPECT_EQ(p.namedParameters[7].front(), "Itime");
    EXPECT_EQ(p.namedParameters[7][2], "DeadBand");  // set B has no "Offset"
    EXPECT_EQ(p.namedParameters[8].front(), "Unit");
    // Names are compared exactly, so the mixed case of Op3 is part of the table.
    EXPECT_EQ(p.namedParameters[6], (Names{"OP1", "OP2", "Op3", "Mode"}));
    EXPECT_EQ(p.namedParameters[14].back(), "MinMaxReset");
    // Index 20 is the RC list of bit set B, and 24 and 25 are that set's DI and DU lists.
    EXPECT_EQ(p.namedParameters[20][10], "ControlStatus");
    EXPECT_EQ(p.namedParameters[24], (Names{"AlarmAck", "TimeAlarmAck", "Value", "ResetTimer", "PosFlank",
                                            "NegFlank"}));
    EXPECT_EQ(p.namedParameters[25], (Names{"Inv1", "Inv2", "Inv3", "Inv4", "Value", "ForceOutput"}));
}

TEST(ProtocolProfileTest, ReapplyingKtcRebuildsTheListsWithoutDuplicates) {
    // Reapplying 31 must give identical lists, which would differ if entries were appended to the
    // old ones. No list may hold a duplicate name, and applying 3 afterwards empties all 26 lists.
    ProtocolProfile p = Applied(31);
    const auto first = p.namedParameters;
    ApplyProtocolProfile(p, 31, 0);
    EXPECT_EQ(p.namedParameters, first);
    for (const auto& list : p.namedParameters) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(list[i], list[j]);
        }
    }
    ApplyProtocolProfile(p, 3, 0);
    for (const auto& list : p.namedParameters) EXPECT_TRUE(list.empty());
}

TEST(ProtocolProfileTest, NamedParameterListByModule) {
    // NamedParameterList returns a pointer into p.namedParameters, so the test compares addresses.
    // The module name must match exactly, including case. For example, WordB with KV is 7 + 1 = 8,
    // and BitB with UI is 20 + 2 = 22, because bit sets skip KV. KV in a bit set, lower-case rc
    // and an empty name all give nullptr.
    const ProtocolProfile p = Applied(31);
    struct Case {
        NamedParameterSet set;
        const char* module;
        int index;  // -1: no list
    };
    const Case cases[] = {
        {NamedParameterSet::WordA, "RC", 0},  {NamedParameterSet::WordA, "KV", 1},
        {NamedParameterSet::WordA, "DU", 6},  {NamedParameterSet::WordB, "KV", 8},
        {NamedParameterSet::WordB, "AU", 11}, {NamedParameterSet::BitA, "RC", 14},
        {NamedParameterSet::BitA, "AI", 15},  {NamedParameterSet::BitA, "KV", -1},
        {NamedParameterSet::BitB, "UI", 22},  {NamedParameterSet::BitB, "DU", 25},
        {NamedParameterSet::BitB, "KV", -1},  {NamedParameterSet::WordA, "rc", -1},
        {NamedParameterSet::WordA, "", -1},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>* list = NamedParameterList(p, c.set, c.module);
        if (c.index < 0) {
            EXPECT_EQ(list, nullptr) << c.module;
        } else {
            EXPECT_EQ(list, &p.namedParameters[static_cast<std::size_t>(c.index)]) << c.module;
        }
    }
}

}  // namespace
}  // namespace kelvo
// clang-format on
