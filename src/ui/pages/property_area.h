#pragma once
#include <QStackedWidget>

namespace kelvo::ui {

// The property area beside the canvas: one page per element kind and one for the screen, shown
// one at a time. Empty until the pages exist.
class CPropertyArea : public QStackedWidget {
    Q_OBJECT
public:
    explicit CPropertyArea(QWidget* parent = nullptr);
};

}  // namespace kelvo::ui
