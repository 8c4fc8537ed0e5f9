// The profile table: one row per protocol or group of protocols that share their areas and limits.
#include <algorithm>

#include "protocols/protocol_profile_data.h"

// Rows of hand-aligned tables keep their layout.
// clang-format off

// Rows name only the fields they set (designated initializers); the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace kelvo {
namespace {

// controlShow settings that recur in the "Other" column.
const std::vector<ControlShowSetting> kHideBitIndex = {{0, 0}};
// Sets entries 0, 2 and 6 to 5, the values SetDefaults already gives them, so a row using it ends
// with the same controlShow as a row that names no setting.
const std::vector<ControlShowSetting> kShow0And2And6 = {{0, 5}, {2, 5}, {6, 5}};
// Entry 0 becomes 0, and entries 2 and 6 are already 5 by default, so the result equals
// kHideBitIndex's.
const std::vector<ControlShowSetting> kHide0Show2And6 = {{0, 0}, {2, 5}, {6, 5}};

// The 35 rows name each protocol from 1 to 46 exactly once, so FindProfileRow's first match is the
// only match. Designated initializers must follow ProfileRow's declaration order or the row does
// not compile. An unset optional keeps SetDefaults' value, and an unset lightBits or alarmBits
// copies keyBits. Protocol 31's explicit AreaNames{} gives it no alarm areas, and protocol 40's
// empty keyBits empties all three bit lists. controlShow entries must be below 7, because ApplyRow
// writes them with at(), which throws otherwise.
std::vector<ProfileRow> BuildRows() {
    // Rows go in by their first protocol number, ascending, which is also the order FindProfileRow
    // searches them.
    std::vector<ProfileRow> rows;
    // 1 ECOSTEP
    rows.push_back({.protocols = {1}, .station = {1, 15}, .bitAddressMax = 65535, .wordAddressMax = 65535,
                    .bitIndexMax = 255, .keyBits = {"B", "W", "D"}, .words = {"B", "W", "D"}, .maxWords = 1,
                    .hexAddresses = 1, .panelFlagsEnabled = 0, .panelFlagsRequireRegister = 0,
                    .controlShow = {{1, 5}, {2, 0}, {4, 5}, {5, 5}, {6, 0}},
                    .sideEffects = {.clearPanelFlags = true}});
    // 2 Siemens S7-200
    rows.push_back({.protocols = {2}, .station = {2, 126}, .bitAddressMax = 9999, .wordAddressMax = 8191,
                    .bitIndexMax = 7, .keyBits = {"M"}, .words = {"VW", "VD"}, .maxWords = 1, .baudCodeOffset = 3,
                    .protocolSubCode = 2, .panelFlagsRequireRegister = 0,
                    .sideEffects = {.resetControlRegisterArea = true}});
    // 3 Modbus RTU, 16 Modbus ASCII, 34 techwayson V80
    rows.push_back({.protocols = {3, 16, 34}, .station = {1, 247}, .bitAddressMax = 65535, .wordAddressMax = 65535,
                    .bitIndexMax = 15, .keyBits = {"0x"}, .lightBits = AreaNames{"0x", "1x"},
                    .alarmBits = AreaNames{"0x", "1x"}, .words = {"4x", "3x"}, .controlShow = kHideBitIndex});
    // 4, 38, 39 Mitsubishi FX; 45, 46 all-in-one panels
    rows.push_back({.protocols = {4, 38, 39, 45, 46}, .station = {1, 1}, .bitAddressMax = 9999,
                    .wordAddressMax = 9999, .bitIndexMax = 0, .keyBits = {"M"}, .words = {"D"},
                    .controlShow = kHideBitIndex});
    // 5 Omron CPM/CQM
    rows.push_back({.protocols = {5}, .station = {0, 99}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 15, .keyBits = {"IR"}, .words = {"DM"}});
    // 6 Panasonic
    rows.push_back({.protocols = {6}, .station = {1, 254}, .bitAddressMax = 9999, .wordAddressMax = 32767,
                    .bitIndexMax = 15, .keyBits = {"R"}, .words = {"DT"}});
    // 7 KOYO S
    rows.push_back({.protocols = {7}, .station = {1, 1}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 0, .keyBits = {"M"}, .words = {"R"}, .octalAddresses = 1,
                    .controlShow = kHideBitIndex});
    // 8 Schneider
    rows.push_back({.protocols = {8}, .station = {1, 247}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 0, .keyBits = {"M"}, .words = {"MW"}, .controlShow = kHideBitIndex});
    // 9 AI
    rows.push_back({.protocols = {9}, .station = {1, 101}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 0, .keyBits = {"M"}, .words = {"W"}, .controlShow = kHideBitIndex});
    // 10 FATEK
    rows.push_back({.protocols = {10}, .station = {1, 254}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 0, .keyBits = {"M"}, .words = {"R", "D"}, .controlShow = kHideBitIndex});
    // 11 LG Master-K Cnet, 12 LG Modbus, 18 LG Master-K CPU
    rows.push_back({.protocols = {11, 12, 18}, .station = {1, 31}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 15, .keyBits = {"M"}, .words = {"D"}});
    // 13 Delta DVP
    rows.push_back({.protocols = {13}, .station = {0, 254}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 0, .keyBits = {"M"}, .words = {"D"}, .controlShow = kHideBitIndex});
    // 14 Free
    rows.push_back({.protocols = {14}, .station = {1, 255}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 15, .keyBits = {"MW"}, .words = {"MW"}});
    // 15 AB_DF1
    rows.push_back({.protocols = {15}, .station = {1, 1}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 15, .keyBits = {"B3", "B9", "B10", "B11", "B12", "B13"},
                    .words = {"N7", "N9", "N10", "N11", "N12", "N13", "N14", "N15"}});
    // 17 SAIA S-BUS
    rows.push_back({.protocols = {17}, .station = {0, 253}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 0, .keyBits = {"F"}, .words = {"R"}, .maxWords = 1,
                    .controlShow = kHideBitIndex});
    // 19 Modbus RTU Extend, 25 Hollysys G3
    rows.push_back({.protocols = {19, 25}, .station = {1, 247}, .bitAddressMax = 65535, .wordAddressMax = 65535,
                    .bitIndexMax = 15, .keyBits = {"0x", "4x"}, .lightBits = AreaNames{"0x", "1x", "3x", "4x"},
                    .alarmBits = AreaNames{"0x", "3x", "4x"}, .words = {"3x", "4x", "5x", "6x"}});
    // 20 Emerson EC20
    rows.push_back({.protocols = {20}, .station = {1, 247}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 15, .keyBits = {"M", "SM", "Y", "X", "S", "T", "C"},
                    .alarmBits = AreaNames{"M", "SM"}, .words = {"D", "SD", "Z", "T", "C", "C_double"},
                    .controlShow = kHideBitIndex});
    // 21 Modbus Server
    rows.push_back({.protocols = {21}, .stationFromCommStation = true, .bitAddressMax = 65535,
                    .wordAddressMax = 65535, .bitIndexMax = 15, .keyBits = {"0x", "4x"},
                    .alarmBits = AreaNames{"0x"}, .words = {"4x"}});
    // 22 LG Glofa Cnet
    rows.push_back({.protocols = {22}, .station = {0, 31}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 15, .keyBits = {"MX"}, .words = {"MW"}});
    // 23 VIGOR
    rows.push_back({.protocols = {23}, .station = {0, 255}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 0, .keyBits = {"M", "Y", "S"}, .lightBits = AreaNames{"X", "M", "Y", "S"},
                    .alarmBits = AreaNames{"M"}, .words = {"D"}});
    // 24 KEYENCE KV1000, 37 KEYENCE KV16DT
    rows.push_back({.protocols = {24, 37}, .station = {1, 255}, .bitAddressMax = 20000, .wordAddressMax = 20000,
                    .bitIndexMax = 255, .keyBits = {"R"}, .words = {"DM", "TM"}, .controlShow = kHideBitIndex});
    // 26 HITACHI
    rows.push_back({.protocols = {26}, .station = {0, 0}, .bitAddressMax = 65535, .wordAddressMax = 65535,
                    .bitIndexMax = 15, .keyBits = {"R", "M"}, .words = {"WM", "WR"}, .controlShow = kHideBitIndex});
    // 27 Omron CP1H
    rows.push_back({.protocols = {27}, .station = {0, 0}, .bitAddressMax = 65535, .wordAddressMax = 65535,
                    .bitIndexMax = 15, .keyBits = {"H", "W", "CIO", "A"}, .words = {"D", "H", "W", "CIO", "A"},
                    .controlShow = kShow0And2And6});
    // 28 TAIAN TP03
    rows.push_back({.protocols = {28}, .station = {1, 247}, .bitAddressMax = 65535, .wordAddressMax = 65535,
                    .bitIndexMax = 15, .keyBits = {"M", "S"}, .lightBits = AreaNames{"X", "Y", "M", "S", "T", "C"},
                    .alarmBits = AreaNames{"M", "S"}, .words = {"D", "Z", "V"}, .controlShow = kHide0Show2And6});
    // 29 KDN-k3, 30 KINCO
    rows.push_back({.protocols = {29, 30}, .station = {1, 255}, .bitAddressMax = 31, .wordAddressMax = 4094,
                    .bitIndexMax = 7, .keyBits = {"M", "Q"}, .lightBits = AreaNames{"M", "Q", "I"},
                    .alarmBits = AreaNames{"M", "Q"}, .words = {"AIW", "AQW", "VW"}, .protocolSubCode = 2,
                    .controlShow = kShow0And2And6});
    // 31 KTC
    rows.push_back({.protocols = {31}, .station = {1, 255}, .bitAddressMax = 255, .wordAddressMax = 255,
                    .bitIndexMax = 0, .keyBits = {"RC", "AI", "UI", "AU", "DI", "DU"}, .alarmBits = AreaNames{},
                    .words = {"RC", "KV", "AI", "UI", "AU", "DI", "DU"}, .panelFlagsEnabled = 0,
                    .controlShow = {{0, 0}, {2, 0}}, .namedParameters = true});
    // 32 OEMax
    rows.push_back({.protocols = {32}, .station = {1, 255}, .bitAddressMax = 127, .wordAddressMax = 2564,
                    .bitIndexMax = 15, .keyBits = {"M"}, .words = {"W"}, .protocolSubCode = 2,
                    .controlShow = kShow0And2And6});
    // 33 GE-SNPX
    rows.push_back({.protocols = {33}, .station = {0, 255}, .bitAddressMax = 9999, .wordAddressMax = 65535,
                    .bitIndexMax = 15, .keyBits = {"M"}, .words = {"R"}, .protocolSubCode = 2,
                    .controlShow = kHide0Show2And6});
    // 35 Haiwell
    rows.push_back({.protocols = {35}, .station = {1, 255}, .bitAddressMax = 2047, .wordAddressMax = 2047,
                    .bitIndexMax = 0, .keyBits = {"M", "X", "Y"}, .alarmBits = AreaNames{"M"},
                    .words = {"AI", "AQ", "V"}, .controlShow = kHide0Show2And6});
    // 36 IDEC
    rows.push_back({.protocols = {36}, .station = {0, 255}, .bitAddressMax = 127, .wordAddressMax = 8000,
                    .bitIndexMax = 7, .keyBits = {"M"}, .words = {"DM"}, .protocolSubCode = 2,
                    .controlShow = kShow0And2And6});
    // 40 JiaTai: no bit areas at all
    rows.push_back({.protocols = {40}, .station = {0, 255}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 7, .keyBits = {}, .words = {"DM"}, .protocolSubCode = 2,
                    .controlShow = kShow0And2And6});
    // 41 PeltoMaster
    rows.push_back({.protocols = {41}, .station = {0, 255}, .bitAddressMax = 65535, .wordAddressMax = 65535,
                    .bitIndexMax = 7, .keyBits = {"B"}, .words = {"W"}, .protocolSubCode = 2,
                    .controlShow = kHide0Show2And6});
    // 42 FUJi SPB
    rows.push_back({.protocols = {42}, .station = {0, 255}, .bitAddressMax = 8191, .wordAddressMax = 12287,
                    .bitIndexMax = 0, .keyBits = {"M"}, .words = {"D"}, .hexAddresses = 1, .protocolSubCode = 2,
                    .controlShow = kHide0Show2And6});
    // 43 HDJZ06
    rows.push_back({.protocols = {43}, .station = {1, 255}, .bitAddressMax = 9999, .wordAddressMax = 9999,
                    .bitIndexMax = 0, .keyBits = {"VB"}, .words = {"VW"}, .controlShow = kHideBitIndex});
    // 44 ABB ACS800
    rows.push_back({.protocols = {44}, .station = {1, 255}, .bitAddressMax = 255, .wordAddressMax = 255,
                    .bitIndexMax = 255, .keyBits = {"CTL"}, .alarmBits = AreaNames{"ALM"}, .words = {"Int", "Float"},
                    .controlShow = {{0, 5}, {1, 5}}});
    return rows;
}

}  // namespace

// Every span and ProfileRow pointer handed out points into this one static vector, so it stays
// valid for the rest of the program and the table is never rebuilt.
std::span<const ProfileRow> ProfileRows() {
    // A function-local static is built once, on the first call, and the language makes that first
    // initialisation thread-safe; later calls reuse it.
    static const std::vector<ProfileRow> rows = BuildRows();
    // The span views the vector's 35 rows in place.
    return rows;
}

// Reads the row alone, so it costs a search but no profile build, and the view refers to a string
// in the static table. Protocol 2 gives "VW", 19 and 25 give "3x", 3 gives "4x", and 0 or 47 give
// empty.
std::string_view FirstWordArea(int protocol) {
    const ProfileRow* row = FindProfileRow(protocol);
    // Covers both a protocol without a row and a row with no word areas, since front() needs a
    // non-empty list.
    return row == nullptr || row->words.empty() ? std::string_view() : std::string_view(row->words.front());
}

// A linear search over the rows and their protocol lists that returns the first row naming
// `protocol`. For example, 34 is found in the third row together with 3 and 16, so the three share
// areas and limits.
const ProfileRow* FindProfileRow(int protocol) {
    // The first call here also builds the table.
    for (const ProfileRow& row : ProfileRows()) {
        // std::ranges::find returns the end iterator when the number is not in this row's list.
        if (std::ranges::find(row.protocols, protocol) != row.protocols.end()) return &row;
    }
    // Reached for 0, negatives and anything above 46; ApplyProtocolProfile then leaves the lists
    // empty and the defaults in place.
    return nullptr;
}

}  // namespace kelvo
// clang-format on
