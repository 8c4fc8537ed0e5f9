#pragma once
// What the simulation needs of each compiled record, read back from the image.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/screen_render.h"
#include "sim/plc_memory.h"

namespace kelvo {

// Bytes 3 to 8 of a record: the location and how many bytes the panel reads (0: one bit).
struct SimAddress {
    PlcKey key;
    std::uint8_t bytes = 0;
};

struct SimRegister {
    std::size_t record = 0;
    SimAddress at;
    bool entry = false;
    bool password = false;
    bool signedValue = false;
    bool decimal = false;      // false: HEX/BCD
    bool limits = false;       // input limits apply
    bool engineering = false;  // shown and entered as engineering values
    int width = 0;             // characters
    int digits = 0;
    int decimals = 0;
    std::int32_t inputUpper = 0;
    std::int32_t inputLower = 0;
    std::int32_t engUpper = 0;
    std::int32_t engLower = 0;
};

struct SimLight {
    std::size_t record = 0;
    SimAddress at;
    int bitOffset = 0;
};

enum class KeyAction : std::uint8_t {
    None,
    CoilOn,
    CoilOff,
    CoilInvert,
    CoilMomentary,
    SetRegister,
    JumpScreen,
    JumpAlarms,
    JumpClock
};

struct SimKey {
    std::size_t record = 0;
    SimAddress at;
    std::uint8_t keyCode = 0;
    KeyAction action = KeyAction::None;
    std::uint32_t value = 0;  // set register: the value; screen jump: the screen
    bool password = false;
};

struct SimDynamic {
    std::size_t record = 0;
    SimAddress at;
    std::vector<std::uint16_t> values;  // of the states, in state order
};

struct SimGraph {
    std::size_t record = 0;
    SimAddress at;
    bool signedValue = false;
    std::int32_t fullScale = 0;
    std::int32_t zeroScale = 0;
    bool trend = false;
    int points = 0;                // trend
    std::uint32_t intervalMs = 0;  // trend
};

struct SimScreen {
    std::uint16_t number = 0;
    std::uint16_t upTarget = 0;
    std::uint16_t downTarget = 0;
    std::vector<SimRegister> registers;  // in reading order, the panel's cursor order
    std::vector<SimLight> lights;
    std::vector<SimKey> keys;
    std::vector<SimDynamic> dynamics;
    std::vector<SimGraph> graphs;
};

// The alarm list's coils: `count` consecutive locations from `first`.
struct SimAlarmRun {
    PlcKey first;
    std::size_t count = 0;

    PlcKey Coil(std::size_t i) const;
};

struct SimRecords {
    std::vector<SimScreen> screens;
    SimAlarmRun alarms;
    PlcKey controlRegister;  // the PLC writes the screen to show here
    PlcKey reportRegister;   // the panel writes the screen it shows here
    std::uint8_t controlBytes = 0;
};

// Reads the records of a decoded image; every location they name is declared in `memory`.
SimRecords ReadSimRecords(const CScreenRender& render, CPlcMemory& memory);

// The value of a location read as the element reads it: cut to its width, sign-extended when
// signed.
std::int64_t ValueOf(std::uint32_t raw, std::uint8_t bytes, bool signedValue);

}  // namespace kelvo
