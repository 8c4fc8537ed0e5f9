#pragma once
// Runs code that shows a modal message box and acts on the box once it is up.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace kelvo::ui_test {

// Calls `show` (which runs the box's event loop) and hands the box to `act` once it is visible;
// `act` must end the box (a key, a click, done()). Returns what `show` returned.
template <typename Show, typename Act>
auto WhenBoxShows(Show show, Act act) {
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        poll.stop();
        act(*box);
    });
    poll.start();
    return show();
}

}  // namespace kelvo::ui_test
