/*
 * Ends the program right after a given window first paints. The filter is installed on the whole
 * application, and it is parented to the window so it is deleted with it. On the window's first
 * paint event it sets seen_ and schedules quit through a zero-delay timer; later paints are
 * ignored. It never consumes an event.
 */
#include "ui/app/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kelvo::ui {

FirstPaintQuit::FirstPaintQuit(QWidget* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Paint && watched == window_) {
        seen_ = true;
        // Let the paint finish, then leave.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return false;
}

}  // namespace kelvo::ui
