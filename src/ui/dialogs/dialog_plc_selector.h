#pragma once
#include <QPointer>
#include <QWidget>
#include <optional>

#include "ui/dialogs/plc_selector.h"

namespace kelvo {
class DriverSelection;
class Prompter;
}  // namespace kelvo

namespace kelvo::ui {

// The PLC selection the editor runs: the modal dialog over the view's driver selection. On OK
// the driver selection takes the dialog's position and driver version.
class DialogPlcSelector : public PlcSelector {
public:
    DialogPlcSelector(DriverSelection& drivers, Prompter& prompter) : drivers_(drivers), prompter_(prompter) {}

    // The window the dialog opens over.
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<PlcChoice> Choose(const PlcChoice& current) override;

private:
    DriverSelection& drivers_;
    Prompter& prompter_;
    QPointer<QWidget> parent_;
};

}  // namespace kelvo::ui
