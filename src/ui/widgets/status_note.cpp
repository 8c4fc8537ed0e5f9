#include "ui/widgets/status_note.h"

#include <QMainWindow>
#include <QStatusBar>

namespace kelvo::ui {

namespace {

constexpr int kNoteMillis = 5000;

}  // namespace

bool ShowStatusNote(const QWidget* from, const QString& note) {
    // A dialog's window has the main window as its parent; walk up the windows until one has a
    // status bar.
    for (QWidget* window = from ? from->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (auto* frame = qobject_cast<QMainWindow*>(window)) {
            frame->statusBar()->showMessage(note, kNoteMillis);
            return true;
        }
    }
    return false;
}

}  // namespace kelvo::ui
