/*
 * Works out which corrections the build made on its copy of a project and writes them back into
 * the project. FindCompileFixUps pairs the two projects' screens by list position and their
 * elements by index. It records changed register input limits first, screen by screen, and then
 * changed initial and screen-saver screens. ApplyCompileFixUps finds each register again by screen
 * number and index. Entries whose element is gone or is no longer a register do nothing.
 */
#include "image/compile_fix_ups.h"

#include "elements/register.h"
#include "project/project.h"

namespace kelvo {
namespace {

void AddRegisterFixUps(const CMainView& before, const CMainView& after, std::vector<CompileFixUp>& out) {
    // Only indices present in both lists are compared; elements past the shorter list produce no
    // fix-up.
    const std::size_t count = std::min(before.elements.size(), after.elements.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto* was = dynamic_cast<const CRegister*>(before.elements[i].get());
        const auto* now = dynamic_cast<const CRegister*>(after.elements[i].get());
        // When either element at this index is not a register, nothing is recorded, so a change of
        // element kind is never reported as a limit change.
        if (was == nullptr || now == nullptr) continue;
        if (was->inputUpper == now->inputUpper && was->inputLower == now->inputLower) continue;
        CompileFixUp fix;
        fix.kind = CompileFixUp::Kind::RegisterLimits;
        // The project's screen number is kept rather than the position, so ApplyCompileFixUps can
        // still find the screen after screens are reordered.
        fix.screenNumber = before.number;
        fix.elementIndex = i;
        fix.upper = now->inputUpper;
        fix.lower = now->inputLower;
        out.push_back(fix);
    }
}

void AddScreenFixUp(CompileFixUp::Kind kind, std::uint16_t was, std::uint16_t now, std::vector<CompileFixUp>& out) {
    // Unchanged screens give no entry; a fix-up carries only the corrected value, not the old one.
    if (was == now) return;
    CompileFixUp fix;
    fix.kind = kind;
    fix.screen = now;
    out.push_back(fix);
}

// Returns null when no screen has this number, when the index is past the screen's list, or when
// the element there is not a register.
CRegister* RegisterAt(CProject& project, std::uint16_t screenNumber, std::size_t index) {
    const int position = project.FindScreenPosition(screenNumber);
    if (position < 0) return nullptr;
    auto& elements = project.screens[static_cast<std::size_t>(position)]->elements;
    return index < elements.size() ? dynamic_cast<CRegister*>(elements[index].get()) : nullptr;
}

}  // namespace

std::vector<CompileFixUp> FindCompileFixUps(const CProject& project, const CProject& compiled) {
    std::vector<CompileFixUp> out;
    const std::size_t screens = std::min(project.screens.size(), compiled.screens.size());
    for (std::size_t s = 0; s < screens; ++s) AddRegisterFixUps(*project.screens[s], *compiled.screens[s], out);
    AddScreenFixUp(CompileFixUp::Kind::InitialScreen, project.panel.initialScreen, compiled.panel.initialScreen, out);
    AddScreenFixUp(CompileFixUp::Kind::ScreenSaverScreen, project.panel.screenSaverScreen,
                   compiled.panel.screenSaverScreen, out);
    return out;
}

void ApplyCompileFixUps(CProject& project, const std::vector<CompileFixUp>& fixUps) {
    for (const CompileFixUp& fix : fixUps) {
        switch (fix.kind) {
            case CompileFixUp::Kind::RegisterLimits:
                // A null register means the fix-up no longer matches the project, and it is
                // skipped silently.
                if (CRegister* reg = RegisterAt(project, fix.screenNumber, fix.elementIndex)) {
                    reg->inputUpper = fix.upper;
                    reg->inputLower = fix.lower;
                }
                break;
            case CompileFixUp::Kind::InitialScreen: project.panel.initialScreen = fix.screen; break;
            case CompileFixUp::Kind::ScreenSaverScreen: project.panel.screenSaverScreen = fix.screen; break;
        }
    }
}

}  // namespace kelvo
