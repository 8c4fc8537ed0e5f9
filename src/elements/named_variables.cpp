// Protocol 31 (KTC): named variables of modules to variable numbers and types.
#include <array>
#include <span>
#include <string_view>

#include "elements/plc_address.h"

// Rows of hand-aligned tables keep their layout.
// clang-format off

namespace kelvo {
namespace {

// The name is matched against the profile's variable lists; the number and type byte are what the
// lookups return.
struct NamedVariable {
    std::string_view name;
    std::uint8_t number;
    std::uint8_t type;
};

// Rows are found by name, not by position, so their order and gaps in the numbers have no effect.
constexpr std::array<NamedVariable, 40> kRc = {{
    {"Inv1", 1, 0x10}, {"Inv2", 2, 0x10}, {"Inv3", 3, 0x10}, {"Inv4", 4, 0x10},
    {"Itime", 5, 0x32}, {"Dfactor", 6, 0x64}, {"Offset", 7, 0x64}, {"DeadBand", 11, 0x64},
    {"DeadBandSeq", 12, 0x32}, {"FailAlmLock", 13, 0x10}, {"AlarmLowLimit", 14, 0x64},
    {"AlarmHighLimit", 15, 0x64}, {"AlarmDelay", 16, 0x32}, {"AlarmStatus", 19, 0x32},
    {"AlarmPriority", 21, 0x32}, {"AlarmAck", 22, 0x10}, {"Dir1", 23, 0x10}, {"Dir2", 24, 0x10},
    {"Dir3", 25, 0x10}, {"Dir4", 26, 0x10}, {"Deviation", 27, 0x64}, {"Function1", 31, 0x32},
    {"Function2", 32, 0x32}, {"Function3", 33, 0x32}, {"LimitiTime", 44, 0x32}, {"LimitMin", 45, 0x64},
    {"LimitMax", 46, 0x64}, {"LimitPBand", 47, 0x64}, {"ControlStatus", 48, 0x10}, {"Status", 56, 0x10},
    {"PBand1", 57, 0x64}, {"PBand2", 58, 0x64}, {"PBand3", 59, 0x64}, {"PBand4", 60, 0x64},
    {"Deviation_Min", 67, 0x64}, {"Deviation_Max", 68, 0x64}, {"Value", 69, 0x64}, {"Setting", 75, 0x64},
    {"MinMaxResetInterval", 98, 0x32}, {"MinMaxReset", 99, 0x10},
}};

constexpr std::array<NamedVariable, 21> kKv = {{
    {"Input1", 38, 0xC2}, {"Value", 69, 0x64}, {"Unit", 76, 0x32},
    {"X1", 78, 0x64}, {"X2", 79, 0x64}, {"X3", 80, 0x64}, {"X4", 81, 0x64}, {"X5", 82, 0x64},
    {"X6", 83, 0x64}, {"X7", 84, 0x64}, {"X8", 85, 0x64}, {"X9", 86, 0x64},
    {"Y1", 88, 0x64}, {"Y2", 89, 0x64}, {"Y3", 90, 0x64}, {"Y4", 91, 0x64}, {"Y5", 92, 0x64},
    {"Y6", 93, 0x64}, {"Y7", 94, 0x64}, {"Y8", 95, 0x64}, {"Y9", 96, 0x64},
}};

constexpr std::array<NamedVariable, 20> kAi = {{
    {"AlarmSensorStatus", 20, 0x32}, {"AlarmLowLimit", 14, 0x64}, {"AlarmHighLimit", 15, 0x64},
    {"AlarmDelay", 16, 0x32}, {"AlarmSensorPriority", 17, 0x32}, {"AlarmPriority", 21, 0x32},
    {"AlarmStatus", 19, 0x32}, {"AlarmAck", 22, 0x10}, {"Filter", 34, 0x32}, {"SensorError", 35, 0x10},
    {"SensorType", 72, 0x32}, {"RangeMin", 62, 0x64}, {"RangeMax", 63, 0x64}, {"Min", 67, 0x64},
    {"Max", 68, 0x64}, {"Value", 69, 0x64}, {"Calib", 74, 0x64}, {"Unit", 76, 0x32},
    {"MinMaxResetInterval", 98, 0x32}, {"MinMaxReset", 99, 0x10},
}};

// "UI" has every row of "AI" and these.
constexpr std::array<NamedVariable, 4> kUiExtra = {{
    {"DigAlarmStatus", 28, 0x32}, {"DigAlarmPriority", 29, 0x32}, {"DigAlarmAck", 30, 0x10}, {"Status", 70, 0x10},
}};

constexpr std::array<NamedVariable, 19> kAu = {{
    {"Output", 5, 0x64}, {"MinOut1", 6, 0x64}, {"MinOut2", 7, 0x64}, {"MaxOut", 8, 0x64},
    {"MinOut", 9, 0x64}, {"VoltMin", 45, 0x64}, {"VoltMax", 46, 0x64}, {"Mode", 48, 0x32},
    {"FixedMinOut", 50, 0x64}, {"FixedMaxOut", 51, 0x64}, {"Min", 67, 0x64}, {"Max", 68, 0x64},
    {"Value", 69, 0x64}, {"OutPercent", 73, 0x64}, {"ManualOutputVolt", 75, 0x64},
    {"OutputVolt", 77, 0x64}, {"MinMaxResetInterval", 98, 0x32}, {"MinMaxReset", 99, 0x10},
    {"ForceOutput", 71, 0x10},
}};

constexpr std::array<NamedVariable, 13> kDi = {{
    {"AlarmDelay", 16, 0x32}, {"AlarmInterlock", 18, 0xC2}, {"AlarmStatus", 19, 0x32},
    {"AlarmPriority", 21, 0x32}, {"AlarmAck", 22, 0x10}, {"TimeAlarmStatus", 64, 0x32},
    {"TimeAlarmPriority", 65, 0x32}, {"TimeAlarmAck", 66, 0x10}, {"Value", 69, 0x10},
    {"DateTimeReset", 97, 0xA4}, {"ResetTimer", 100, 0x10}, {"PosFlank", 61, 0x10}, {"NegFlank", 49, 0x10},
}};

constexpr std::array<NamedVariable, 10> kDu = {{
    {"Inv1", 1, 0x10}, {"Inv2", 2, 0x10}, {"Inv3", 3, 0x10}, {"Inv4", 4, 0x10}, {"OP1", 31, 0x32},
    {"OP2", 32, 0x32}, {"Op3", 33, 0x32}, {"Mode", 48, 0x32}, {"Value", 69, 0x10}, {"ForceOutput", 71, 0x10},
}};

// One module: its code in the module address and its variable rows.
struct Module {
    // The name is compared with the module names in the profile's area lists.
    std::string_view name;
    // This code becomes the high byte of the module address.
    std::uint8_t code;
    std::span<const NamedVariable> rows;
    // Searched after `rows`; this lets "UI" reuse the "AI" table and add its own rows.
    std::span<const NamedVariable> moreRows;
};

constexpr std::array<Module, 7> kModules = {{
    {"RC", 1, kRc, {}},
    {"KV", 2, kKv, {}},
    {"AI", 3, kAi, {}},
    {"UI", 4, kAi, kUiExtra},
    {"AU", 5, kAu, {}},
    {"DI", 6, kDi, {}},
    {"DU", 7, kDu, {}},
}};

// The match is exact and case-sensitive. An unknown name, including an empty view, gives nullptr.
const Module* FindModule(std::string_view name) {
    for (const Module& m : kModules) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

// The named-parameter set that serves a list selector (1 word A, 4 word B, 2 bit A, 3 bit B).
bool SetOfSelector(std::uint8_t selector, NamedParameterSet& set) {
    switch (selector) {
        case AreaList::kWords: set = NamedParameterSet::WordA; return true;
        case AreaList::kWordsB: set = NamedParameterSet::WordB; return true;
        case AreaList::kWritableBits: set = NamedParameterSet::BitA; return true;
        case AreaList::kReadableBits3: set = NamedParameterSet::BitB; return true;
        // Any other selector, such as kReadableBits, has no named-parameter set, so every lookup
        // through it fails.
        default: return false;
    }
}

// The table row of the variable chosen by module index, variable index and selector; nullptr
// when the module, the variable list, the index or the (module, variable) pair is missing.
const NamedVariable* FindVariable(const ProtocolContext& ctx, std::uint8_t moduleIndex, std::uint8_t variableIndex,
                                  std::uint8_t selector) {
    NamedParameterSet set{};
    if (!SetOfSelector(selector, set)) return nullptr;
    // The module name comes from the profile's area list for this selector, at moduleIndex.
    const std::string_view moduleName = ModuleName(ctx, moduleIndex, selector);
    const Module* module = FindModule(moduleName);
    if (module == nullptr) return nullptr;
    // The variable names come from the profile, so a name with no table row ends in nullptr below.
    const std::vector<std::string>* variables = NamedParameterList(ctx.profile, set, moduleName);
    if (variables == nullptr || variableIndex >= variables->size()) return nullptr;
    const std::string_view variable = (*variables)[variableIndex];
    // The first row with a matching name wins; an empty moreRows span adds nothing.
    for (auto rows : {module->rows, module->moreRows}) {
        for (const NamedVariable& row : rows) {
            if (row.name == variable) return &row;
        }
    }
    return nullptr;
}

}  // namespace

std::uint8_t NamedVariableNumber(const ProtocolContext& ctx, std::uint8_t moduleIndex, std::uint8_t variableIndex,
                                 std::uint8_t listSelector) {
    const NamedVariable* row = FindVariable(ctx, moduleIndex, variableIndex, listSelector);
    // A missing row gives 0; no table row has number 0.
    return row == nullptr ? 0 : row->number;
}

std::uint8_t NamedVariableType(const ProtocolContext& ctx, std::uint8_t moduleIndex, std::uint8_t variableIndex,
                               std::uint8_t listSelector) {
    const NamedVariable* row = FindVariable(ctx, moduleIndex, variableIndex, listSelector);
    return row == nullptr ? 0 : row->type;
}

std::uint16_t ModuleAddress(std::string_view moduleName, std::uint16_t moduleNumber) {
    const Module* module = FindModule(moduleName);
    const std::uint16_t code = module == nullptr ? 0 : module->code;
    // Example: ("AI", 12) gives 0x030C. An unknown module gives a high byte of 0, and a module
    // number of 300 keeps only 44.
    return static_cast<std::uint16_t>((code << 8) | (moduleNumber & 0xFF));
}

std::span<const std::string> NamedVariableNames(const ProtocolContext& ctx, std::uint8_t moduleIndex,
                                                std::uint8_t listSelector) {
    NamedParameterSet set{};
    if (!SetOfSelector(listSelector, set)) return {};
    const std::vector<std::string>* names = NamedParameterList(ctx.profile, set, ModuleName(ctx, moduleIndex, listSelector));
    if (names == nullptr) return {};
    // The span views the profile's own vector, so it is valid only while that profile lives.
    return *names;
}

std::string_view ModuleName(const ProtocolContext& ctx, std::uint8_t moduleIndex, std::uint8_t listSelector) {
    const std::vector<std::string>* list = nullptr;
    switch (listSelector) {
        case AreaList::kWords:
        // Both word selectors read the same word area list.
        case AreaList::kWordsB: list = &ctx.profile.wordAreas; break;
        case AreaList::kWritableBits: list = &ctx.profile.keyBitAreas; break;
        case AreaList::kReadableBits3: list = &ctx.profile.lightBitAreas; break;
        default: return {};
    }
    // An index past the list gives an empty view, which FindModule never matches.
    if (moduleIndex >= list->size()) return {};
    return (*list)[moduleIndex];
}

}  // namespace kelvo
// clang-format on
