/*
 * Runs the PLC selection dialog over the stored driver selection; only on OK does it copy the
 * dialog's driver selection back and return the choice.
 */
#include "ui/dialogs/plc_selector.h"

#include "ui/dialogs/plc_selection_dialog.h"

namespace kelvo::ui {

std::optional<PlcChoice> DialogPlcSelector::Choose(const PlcChoice& current) {
    CPlcSelectionDialog dialog(current, drivers_, prompter_, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    drivers_ = dialog.drivers();
    return dialog.choice();
}

}  // namespace kelvo::ui
