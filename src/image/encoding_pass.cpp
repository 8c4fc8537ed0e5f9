// First pass of a build: every element sizes and builds its record and adds its texts, key
// symbols and picture data to the image's shared tables.
#include "elements/tide.h"
#include "image/build_state.h"
#include "image/image_format.h"
#include "project/project.h"

namespace kelvo {
namespace {

void EncodeElement(BuildState& state, CBase& element, CompileContext& ctx) {
    element.ComputeCompiledSize();
    element.BuildCompiled(ctx);
    switch (element.Kind()) {
        case ElementKind::Text:
        case ElementKind::Dynamic:
        case ElementKind::Function:
        case ElementKind::Picture: element.EncodeData(state.tables); break;
        case ElementKind::Light: state.indicators = true; break;
        case ElementKind::Register:
        case ElementKind::Bar:
        case ElementKind::Trend: break;
    }
}

}  // namespace

const CMainView* FindOverfullScreen(const CProject& project) {
    for (const auto& screen : project.screens) {
        if (screen->elements.size() > image_format::kMaxElementsPerScreen) return screen.get();
    }
    return nullptr;
}

const CMainView* FindScreenWithElementOffPanel(const CProject& project) {
    auto off = [](std::int32_t v) { return v < 0 || v > image_format::kMaxPosition; };
    for (const auto& screen : project.screens) {
        for (const auto& e : screen->elements) {
            if (off(e->x) || off(e->y)) return screen.get();
        }
    }
    return nullptr;
}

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
