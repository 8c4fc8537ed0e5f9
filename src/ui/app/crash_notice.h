#pragma once
#include <filesystem>

class QSettings;
class QWidget;

namespace kelvo {
class Prompter;
}

namespace kelvo::ui {

// At start, tells once about the crash report that the last run left in `dumpFolder`, with a
// button that opens the folder. `answering` (tests) takes the notice instead of a message box.
// True when there was one to tell.
bool ShowCrashNotice(const std::filesystem::path& dumpFolder, QSettings& settings, Prompter* answering,
                     QWidget* parent);

}  // namespace kelvo::ui
