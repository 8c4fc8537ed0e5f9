#pragma once
#include <cstdint>
#include <vector>

namespace kelvo {

class CProject;

// A value the build had to correct before it could compile the project. The build works on a
// copy; the editor applies these to the project as one undo step, the command line drops them.
struct CompileFixUp {
    enum class Kind {
        RegisterLimits,     // a register's input limits were in the wrong order
        InitialScreen,      // the initial screen named no screen
        ScreenSaverScreen,  // the screen-saver screen named no screen
    };
    Kind kind = Kind::InitialScreen;
    std::uint16_t screenNumber = 0;  // the register's screen
    std::size_t elementIndex = 0;    // the register's position in its screen's list
    std::int32_t upper = 0;          // register limits as corrected
    std::int32_t lower = 0;
    std::uint16_t screen = 0;  // initial or screen-saver screen as corrected

    bool operator==(const CompileFixUp&) const = default;
};

// What differs between the project and the copy the build corrected, in project order.
std::vector<CompileFixUp> FindCompileFixUps(const CProject& project, const CProject& compiled);

// Writes the corrections into the project; entries that no longer match an element are skipped.
void ApplyCompileFixUps(CProject& project, const std::vector<CompileFixUp>& fixUps);

}  // namespace kelvo
