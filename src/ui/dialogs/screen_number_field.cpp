/*
 * Builds a margin-free row of a number box and its spin arrows, moving the caller's box into the
 * row and binding it to the caller's number, which must outlive the row.
 */
#include "ui/dialogs/screen_number_field.h"

#include <QHBoxLayout>

#include "project/main_view.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"

namespace kelvo::ui {

QWidget* ScreenNumberField(CNumEdit& box, std::uint16_t& number, int preset) {
    auto* row = new QWidget;
    auto* spin = new CNumSpinCtrl(row);
    box.setParent(row);
    box.Bind(&number);
    spin->SetBuddy(&box);
    spin->SetRange(CMainView::kMinNumber, 65535);
    spin->SetValue(preset);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&box);
    layout->addWidget(spin);
    return row;
}

}  // namespace kelvo::ui
