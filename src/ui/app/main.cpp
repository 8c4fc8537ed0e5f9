#include <cstdlib>
#include <string_view>

#include "ui/app/editor_startup.h"

namespace {

// --help and --version only print: Qt's offscreen platform lets them answer without a display
// (the window system's platform would fail before the options are read).
bool OnlyPrints(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") return false;
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (OnlyPrints(argc, argv)) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return kelvo::ui::RunEditor(argc, argv);
}
