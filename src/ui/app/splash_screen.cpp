/*
 * Start-up splash that watches every event of the application through a filter. The filter is
 * installed in the constructor and removed in the destructor. The splash closes itself on a timer
 * or at the first key or mouse press.
 */
#include "ui/app/splash_screen.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "ui/widgets/command_icons.h"

namespace kelvo::ui {

CSplashScreen::CSplashScreen() : QSplashScreen(SplashPicture()) {
    qApp->installEventFilter(this);
    QTimer::singleShot(kShowMilliseconds, this, &QWidget::close);
}

CSplashScreen::~CSplashScreen() { qApp->removeEventFilter(this); }

bool CSplashScreen::eventFilter(QObject* watched, QEvent* event) {
    // Once the splash is closed, the filter passes everything on, so the program works normally
    // while the object still lives.
    if (!isVisible()) return QSplashScreen::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken here, so that the key press follows and no shortcut fires on it.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress: close(); return true;
        default: return QSplashScreen::eventFilter(watched, event);
    }
}

}  // namespace kelvo::ui
