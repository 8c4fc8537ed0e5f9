#pragma once
// Internal to the image builder: the tables of one build and the passes that fill them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "elements/base.h"
#include "elements/compile_context.h"
#include "image/download_image.h"
#include "image/image_builder.h"
#include "image/image_header.h"

namespace kelvo {

class CMainView;
class CProject;
class Prompter;

// Everything one build collects; made fresh for every build and dropped with it.
struct BuildState {
    BuildState(CProject& p, Prompter& pr) : project(p), prompter(pr) {}

    CProject& project;
    Prompter& prompter;

    // Encoding pass.
    CompileFlags flags;
    ImageTables tables;
    bool indicators = false;

    // Glyph pass.
    Bytes keyGlyphs;
    Bytes doubleByteGlyphs;
    Bytes oneByteGlyphs;

    // Offset pass: per screen, its elements in record order (other kinds in list order, then
    // registers in reading order).
    std::vector<std::vector<CBase*>> recordOrder;
    Bytes screenTable;
    Bytes directory;
    std::size_t oneByteGlyphOffset = 0;
    std::size_t screenTableOffset = 0;
    std::size_t alarmOffset = 0;

    ImageHeader header;

    std::size_t IndicatorGlyphBytes() const { return indicators ? image_format::kIndicatorGlyphsSize : 0; }
    // Glyph slots before the double-byte glyphs: the lamp glyphs and the key glyphs.
    int TextBase() const { return static_cast<int>(tables.keySymbols.size()) + KeyGlyphBase(); }
    int KeyGlyphBase() const { return indicators ? static_cast<int>(image_format::kIndicatorGlyphCount) : 0; }
};

// Why a project cannot be built, found before any pass runs.
struct BuildRefusal {
    ImageBuildStatus status = ImageBuildStatus::Built;
    std::string message;  // for the user, in the builder's words
};

// The first reason the project cannot be compiled as it stands: a screen with more elements than
// its entry counts, an element placed where its record cannot say, a serial setting outside the
// protocol's lists, more alarm texts than the list's count byte holds, or a stored value that
// no record can carry.
std::optional<BuildRefusal> FindBuildRefusal(const CProject& project);

void RunEncodingPass(BuildState& state);
// False when a font file could not be opened (the user has been told).
bool RunGlyphPass(BuildState& state, const FontInput& doubleByteFont, const FontInput& singleByteFont);
void RunOffsetPass(BuildState& state);
// Fills state.header; validates the initial and screen-saver screens against the project.
void FillHeader(BuildState& state, std::uint8_t driverVersion);
DownloadImage JoinImage(const BuildState& state);

// Releases every element's compiled record and the alarm list's compiled form.
void FreeCompiledRecords(CProject& project);

}  // namespace kelvo
