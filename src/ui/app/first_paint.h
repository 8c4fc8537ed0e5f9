#pragma once
#include <QObject>

class QWidget;

namespace kelvo::ui {

// Quits the program once a window has painted for the first time (the start-up benchmark).
class FirstPaintQuit : public QObject {
    Q_OBJECT
public:
    explicit FirstPaintQuit(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool seen_ = false;
};

}  // namespace kelvo::ui
