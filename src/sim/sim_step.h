#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sim/memory_names.h"
#include "sim/panel_key.h"
#include "sim/panel_simulation.h"
#include "support/format_error.h"

namespace kelvo {

// A step that cannot be read or run; what() names the step.
class SimStepError : public FormatError {
public:
    using FormatError::FormatError;
};

// One scripted step: "set AREA:ADDRESS[.BIT][@STATION]=VALUE", "key NAME", "hold NAME",
// "release NAME", "wait MS". The address and station are written as the memory names write them
// (in octal or hex where the protocol's pages do), so they are read when the step runs.
struct SimStep {
    enum class Kind : std::uint8_t { Set, Key, Hold, Release, Wait } kind = Kind::Wait;
    std::string area;
    std::string address;
    std::optional<std::string> station;
    std::optional<int> point;
    std::int64_t value = 0;
    PanelKey key = PanelKey::Esc;
    std::uint32_t ms = 0;
};

// Reads a step; SimStepError for anything else. Steps longer than 200 bytes are refused.
SimStep ParseSimStep(std::string_view text);
// Runs a step; SimStepError when a set names no location the project uses or a value that does
// not fit it.
void RunSimStep(CPanelSimulation& sim, const CMemoryNames& names, const SimStep& step);

}  // namespace kelvo
