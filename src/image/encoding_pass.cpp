// First pass of a build: every element sizes and builds its record and adds its texts, key
// symbols and picture data to the image's shared tables.
#include "elements/tide.h"
#include "image/build_state.h"
#include "project/project.h"

namespace kelvo {
namespace {

void EncodeElement(BuildState& state, CBase& element, CompileContext& ctx) {
    element.ComputeCompiledSize();
    element.BuildCompiled(ctx);
    switch (element.Kind()) {
        case ElementKind::Chars:
        case ElementKind::Dynamic:
        case ElementKind::Function:
        case ElementKind::DoVuzaPic: element.EncodeData(state.tables); break;
        case ElementKind::Light: state.indicators = true; break;
        case ElementKind::Register:
        case ElementKind::Bar:
        case ElementKind::Tide: break;
    }
}

}  // namespace

void RunEncodingPass(BuildState& state) {
    CProject& project = state.project;
    CompileContext ctx{project.Context(), state.flags};
    for (const auto& screen : project.screens) {
        NumberTrendGraphs(screen->elements);
        for (const auto& element : screen->elements) EncodeElement(state, *element, ctx);
    }
    if (project.alarmList.HasTexts()) project.alarmList.Compile(project.Context(), state.tables);
}

void FreeCompiledRecords(CProject& project) {
    for (const auto& screen : project.screens) {
        for (const auto& element : screen->elements) element->FreeCompiled();
    }
    project.alarmList.FreeCompiled();
}

}  // namespace kelvo
