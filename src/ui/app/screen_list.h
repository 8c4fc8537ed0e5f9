#pragma once
#include <QTreeWidget>

namespace kelvo::ui {

// The list of the project's screens, number and description. Keys that move the current row
// choose that screen, as a click does.
class CScreenList : public QTreeWidget {
    Q_OBJECT
public:
    explicit CScreenList(QWidget* parent = nullptr);

    QSize sizeHint() const override;

signals:
    // The user moved to row `row` with the keyboard.
    void rowChosen(int row);
    // Delete: the screen shown goes.
    void deleteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kelvo::ui
