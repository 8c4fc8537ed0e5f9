// The yardstick of the start-up benchmark: an empty main window, started and ended like the editor.
#include <QApplication>
#include <QMainWindow>

#include "ui/app/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1000, 560);
    new kelvo::ui::FirstPaintQuit(&window);
    window.show();
    return QApplication::exec();
}
