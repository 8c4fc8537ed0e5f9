// Protocol 31 (KTC): the 26 named-parameter lists of the profile.
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "protocols/protocol_profile_data.h"

// Rows of hand-aligned tables keep their layout.
// clang-format off

namespace kelvo {
namespace {

using Names = std::initializer_list<std::string_view>;

// The modules of the word sets and of the bit sets, in the order of their lists.
constexpr std::array<std::string_view, 7> kWordModules = {"RC", "KV", "AI", "UI", "AU", "DI", "DU"};
// The bit modules lack "KV", so a module's position differs between the word and bit sets: "AI" is
// 2 among the words but 1 among the bits.
constexpr std::array<std::string_view, 6> kBitModules = {"RC", "AI", "UI", "AU", "DI", "DU"};

constexpr std::size_t kWordLists = kWordModules.size();
constexpr std::size_t kBitLists = kBitModules.size();
// 7 + 7 + 6 + 6 = 26, so adding a module without resizing namedParameters stops the build.
// NamedParameterSet's offsets 0, 7, 14 and 20 follow these same counts.
static_assert(2 * kWordLists + 2 * kBitLists == ProtocolProfile::kNamedParameterLists);

// Only appends and keeps earlier entries, so it relies on FillNamedParameterLists emptying every
// list first.
void Append(std::vector<std::string>& list, Names names) {
    for (std::string_view name : names) list.emplace_back(name);
}

// "X1" to "X9" (or another prefix).
void AppendNumbered(std::vector<std::string>& list, std::string_view prefix) {
    // Nine names: prefix "Y" gives "Y1" … "Y9", with the digit char appended to the std::string.
    for (char digit = '1'; digit <= '9'; ++digit) list.push_back(std::string(prefix) + digit);
}

std::vector<std::string>& ListAt(ProtocolProfile& profile, NamedParameterSet set, std::size_t module) {
    // The set's offset plus the module position. std::array's [] is unchecked, so module must be
    // below the set's module count (7 for word sets, 6 for bit sets) to land in the set's own
    // list.
    return profile.namedParameters[static_cast<std::size_t>(set) + module];
}

void FillWordSetA(ProtocolProfile& p) {
    constexpr auto s = NamedParameterSet::WordA;
    // Module 0 is "RC" in kWordModules order, and 1 to 6 follow it as "KV" … "DU".
    Append(ListAt(p, s, 0), {"Itime", "Dfactor", "Offset", "DeadBand", "DeadBandSeq", "AlarmLowLimit",
                             "AlarmHighLimit", "AlarmDelay", "AlarmStatus", "AlarmPriority", "Deviation",
                             "Function1", "Function2", "Function3", "LimitiTime", "LimitMin", "LimitMax",
                             "LimitPBand", "PBand1", "PBand2", "PBand3", "PBand4", "Deviation_Min",
                             "Deviation_Max", "Value", "Setting", "MinMaxResetInterval"});
    // The order of these three calls fixes the KV list: "Value", "Unit", X1 … X9, Y1 … Y9, 20
    // names in all.
    Append(ListAt(p, s, 1), {"Value", "Unit"});
    AppendNumbered(ListAt(p, s, 1), "X");
    AppendNumbered(ListAt(p, s, 1), "Y");
    Append(ListAt(p, s, 2), {"AlarmSensorStatus", "AlarmLowLimit", "AlarmHighLimit", "AlarmDelay",
                             "AlarmSensorPriority", "AlarmPriority", "AlarmStatus", "Filter", "SensorType",
                             "RangeMin", "RangeMax", "Min", "Max", "Value", "Calib", "Unit",
                             "MinMaxResetInterval"});
    Append(ListAt(p, s, 3), {"AlarmSensorStatus", "AlarmLowLimit", "AlarmHighLimit", "AlarmDelay",
                             "AlarmSensorPriority", "AlarmPriority", "AlarmStatus", "DigAlarmStatus",
                             "DigAlarmPriority", "Filter", "SensorType", "RangeMin", "RangeMax", "Min", "Max",
                             "Value", "Calib", "Unit", "MinMaxResetInterval"});
    Append(ListAt(p, s, 4), {"Output", "MinOut1", "MinOut2", "MaxOut", "MinOut", "VoltMin", "VoltMax", "Mode",
                             "FixedMinOut", "FixedMaxOut", "Min", "Max", "Value", "OutPercent",
                             "ManualOutputVolt", "OutputVolt", "MinMaxResetInterval"});
    Append(ListAt(p, s, 5), {"AlarmDelay", "AlarmInterlock", "AlarmStatus", "AlarmPriority", "TimeAlarmStatus",
                             "TimeAlarmPriority"});
    Append(ListAt(p, s, 6), {"OP1", "OP2", "Op3", "Mode"});
}

void FillWordSetB(ProtocolProfile& p) {
    constexpr auto s = NamedParameterSet::WordB;
    Append(ListAt(p, s, 0), {"Itime", "Dfactor", "DeadBand", "DeadBandSeq", "AlarmLowLimit", "AlarmHighLimit",
                             "AlarmDelay", "AlarmStatus", "AlarmPriority", "Function1", "Function2", "Function3",
                             "LimitiTime", "LimitMin", "LimitMax", "LimitPBand", "PBand1", "PBand2", "PBand3",
                             "PBand4", "Setting", "MinMaxResetInterval"});
    // Set B's KV list has no "Value", so it holds 19 names.
    Append(ListAt(p, s, 1), {"Unit"});
    AppendNumbered(ListAt(p, s, 1), "X");
    AppendNumbered(ListAt(p, s, 1), "Y");
    Append(ListAt(p, s, 2), {"AlarmLowLimit", "AlarmHighLimit", "AlarmDelay", "AlarmSensorPriority",
                             "AlarmPriority", "Filter", "SensorType", "RangeMin", "RangeMax", "Calib", "Unit",
                             "MinMaxResetInterval"});
    Append(ListAt(p, s, 3), {"AlarmLowLimit", "AlarmHighLimit", "AlarmDelay", "AlarmSensorPriority",
                             "AlarmPriority", "DigAlarmPriority", "Filter", "SensorType", "RangeMin", "RangeMax",
                             "Calib", "Unit", "MinMaxResetInterval"});
    Append(ListAt(p, s, 4), {"VoltMin", "VoltMax", "Mode", "FixedMinOut", "FixedMaxOut", "ManualOutputVolt",
                             "MinMaxResetInterval"});
    Append(ListAt(p, s, 5), {"AlarmDelay", "AlarmInterlock", "AlarmStatus", "AlarmPriority", "TimeAlarmStatus",
                             "TimeAlarmPriority"});
    Append(ListAt(p, s, 6), {"OP1", "OP2", "Op3", "Mode"});
}

void FillBitSetA(ProtocolProfile& p) {
    constexpr auto s = NamedParameterSet::BitA;
    // Bit-set positions follow kBitModules: 0 RC, 1 AI, 2 UI, 3 AU, 4 DI, 5 DU, so index 1 here is
    // AI, not KV.
    Append(ListAt(p, s, 0), {"Inv1", "Inv2", "Inv3", "Inv4", "FailAlmLock", "AlarmAck", "Dir1", "Dir2", "Dir3",
                             "Dir4", "MinMaxReset"});
    Append(ListAt(p, s, 1), {"AlarmAck", "MinMaxReset"});
    Append(ListAt(p, s, 2), {"AlarmAck", "DigAlarmAck", "MinMaxReset"});
    Append(ListAt(p, s, 3), {"MinMaxReset"});
    Append(ListAt(p, s, 4), {"AlarmAck", "TimeAlarmAck", "ResetTimer"});
    Append(ListAt(p, s, 5), {"Inv1", "Inv2", "Inv3", "Inv4"});
}

void FillBitSetB(ProtocolProfile& p) {
    constexpr auto s = NamedParameterSet::BitB;
    Append(ListAt(p, s, 0), {"Inv1", "Inv2", "Inv3", "Inv4", "FailAlmLock", "AlarmAck", "Dir1", "Dir2", "Dir3",
                             "Dir4", "ControlStatus", "Status", "MinMaxReset"});
    Append(ListAt(p, s, 1), {"AlarmAck", "SensorError", "MinMaxReset"});
    Append(ListAt(p, s, 2), {"AlarmAck", "DigAlarmAck", "Status", "SensorError", "MinMaxReset"});
    Append(ListAt(p, s, 3), {"MinMaxReset", "ForceOutput"});
    Append(ListAt(p, s, 4), {"AlarmAck", "TimeAlarmAck", "Value", "ResetTimer", "PosFlank", "NegFlank"});
    Append(ListAt(p, s, 5), {"Inv1", "Inv2", "Inv3", "Inv4", "Value", "ForceOutput"});
}

// Position of `module` in the set's module order, or npos.
std::size_t ModulePosition(NamedParameterSet set, std::string_view module) {
    // Only the two word sets use kWordModules; every other value, BitA and BitB included, uses the
    // bit modules.
    const bool words = set == NamedParameterSet::WordA || set == NamedParameterSet::WordB;
    const std::span<const std::string_view> modules =
        words ? std::span<const std::string_view>(kWordModules) : std::span<const std::string_view>(kBitModules);
    for (std::size_t i = 0; i < modules.size(); ++i) {
        if (modules[i] == module) return i;
    }
    // string_view's npos serves as the "not found" mark, and NamedParameterList compares against
    // the same constant.
    return std::string_view::npos;
}

}  // namespace

void FillNamedParameterLists(ProtocolProfile& profile) {
    // Clearing first lets repeated calls rebuild the lists instead of doubling them, since Append
    // only appends.
    for (auto& list : profile.namedParameters) list.clear();
    // The four fills write disjoint indices (0–6, 7–13, 14–19, 20–25), so together they refill all
    // 26 lists and their order does not matter.
    FillWordSetA(profile);
    FillWordSetB(profile);
    FillBitSetA(profile);
    FillBitSetB(profile);
}

const std::vector<std::string>* NamedParameterList(const ProtocolProfile& profile, NamedParameterSet set,
                                                   std::string_view module) {
    // Example: WordB with "AI" gives position 2 and index 9; BitA with "KV" gives npos and so
    // nullptr.
    const std::size_t position = ModulePosition(set, module);
    if (position == std::string_view::npos) return nullptr;
    // The pointer refers into the profile and lives only as long as it does. The list is empty
    // unless the profile was filled for protocol 31.
    return &profile.namedParameters[static_cast<std::size_t>(set) + position];
}

}  // namespace kelvo
// clang-format on
