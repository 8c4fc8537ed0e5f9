#pragma once
#include <QString>

namespace kelvo {
class CProject;
class DriverSelection;
class Prompter;
}  // namespace kelvo

namespace kelvo::ui {

// Pictures of the editor's dialogs for the manual, drawn offscreen for the open project:
// "plc-select", "com-port" and "download" (a transfer part-way). False, with a line on the error
// stream, for an unknown name or a file that cannot be written.
bool SaveDialogScreenshot(const QString& name, const QString& png, const CProject& project,
                          const DriverSelection& drivers, Prompter& prompter);

}  // namespace kelvo::ui
