#pragma once
#include <cstdint>
#include <vector>

#include "protocols/protocol_context.h"
#include "support/bytes.h"

namespace kelvo {

// What the compile step reports besides the records (read by the image builder).
struct CompileFlags {
    std::uint8_t rawDataCheck = 0;  // 1 from registers, 3 from graphs
    bool passwordInUse = false;
};

// Inputs and outputs of BuildCompiled.
struct CompileContext {
    ProtocolContext protocol;
    CompileFlags& flags;
};

// The image's shared tables that EncodeData fills.
struct ImageTables {
    std::vector<std::uint16_t> doubleByteChars;  // GBK codes, in order of first use
    std::vector<std::uint8_t> singleByteChars;   // bytes, in order of first use
    std::vector<std::uint8_t> keySymbols;        // key symbol numbers 0..20
    Bytes pictureData;
};

// The bases that Relocate adds; a picture advances pictureOffset past its own data.
struct RelocationBases {
    int glyphBase = 0;
    int keyGlyphBase = 0;
    int pictureOffset = 0;
};

}  // namespace kelvo
