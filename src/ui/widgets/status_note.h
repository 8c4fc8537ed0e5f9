#pragma once
class QString;
class QWidget;

namespace kelvo::ui {

// A short note in the status bar of the main window that `from` belongs to, also from a dialog
// the window opened. Returns false when no such window is found (a dialog on its own).
bool ShowStatusNote(const QWidget* from, const QString& note);

}  // namespace kelvo::ui
