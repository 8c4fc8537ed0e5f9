#include "ui/pages/property_area.h"

namespace kelvo::ui {

CPropertyArea::CPropertyArea(QWidget* parent) : QStackedWidget(parent) {
    addWidget(new QWidget(this));
    setMinimumWidth(220);
}

}  // namespace kelvo::ui
