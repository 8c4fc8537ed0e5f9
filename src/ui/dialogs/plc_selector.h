#pragma once
#include <optional>

#include "ui/dialogs/plc_choice.h"

class QWidget;

namespace kelvo {
class DriverSelection;
class Prompter;
}  // namespace kelvo

namespace kelvo::ui {

// Shows the PLC selection over a copy of the settings; nullopt when the user cancels.
class PlcSelector {
public:
    virtual ~PlcSelector() = default;
    virtual std::optional<PlcChoice> Choose(const PlcChoice& current) = 0;
};

// The PLC selection dialog. On OK the editor's driver selection takes the dialog's (position,
// driver version), which the dialog has written to the settings file.
class DialogPlcSelector : public PlcSelector {
public:
    DialogPlcSelector(DriverSelection& drivers, Prompter& prompter, QWidget* parent = nullptr)
        : drivers_(drivers), prompter_(prompter), parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<PlcChoice> Choose(const PlcChoice& current) override;

private:
    DriverSelection& drivers_;
    Prompter& prompter_;
    QWidget* parent_;
};

}  // namespace kelvo::ui
