#pragma once
// The modal "PLC选择" dialog: the panel model (and with it the protocol) and the serial
// parameters of the panel's PLC port.
//
// Use: the dialog edits copies and never touches the document.
//
//     CPlcSelectionDialog dialog(PlcChoice::Of(project), driverSelection, prompter, window);
//     if (dialog.exec() == QDialog::Accepted) {
//         // push one undo step that sets project.protocol and project.comm from
//         // dialog.choice() and rebuilds the profile (CProject::ApplyProfile);
//         driverSelection = dialog.drivers();      // position and driver version after OK
//         showStatus(dialog.statusText());         // status bar pane 1
//     }
//
// On OK the dialog looks up the driver record of the chosen protocol ("此协议不存在!" through the
// prompter when there is none; the dialog still closes with the other settings) and writes the
// position and COM port into the settings file. Cancel writes nothing. choice(), drivers() and
// statusText() describe the outcome after exec() returned Accepted.
#include <QDialog>
#include <cstdint>
#include <string>

#include "image/driver_selection.h"
#include "ui/dialogs/plc_choice.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace kelvo {
class Prompter;
}

namespace kelvo::ui {
class CBoundIndexCombo;
class CNumEdit;
class CNumSpinCtrl;

class CPlcSelectionDialog : public QDialog {
    Q_OBJECT

public:
    // `drivers` holds the available protocols, the current position and COM port, and where the
    // driver and settings files are (as the view read them at start-up).
    CPlcSelectionDialog(const PlcChoice& current, const kelvo::DriverSelection& drivers, kelvo::Prompter& prompter,
                        QWidget* parent = nullptr);

    // The chosen protocol and serial parameters.
    const PlcChoice& choice() const { return working_; }
    // The position of the chosen protocol's first driver record, its driver version and block
    // length (when the record was found), and the COM port.
    const kelvo::DriverSelection& drivers() const { return drivers_; }
    // Whether OK found a driver record for the chosen protocol.
    bool driverFound() const { return driverFound_; }
    // The status bar text: protocol name "." driver version; the name alone when the protocol
    // has no driver record.
    std::string statusText() const;

    void accept() override;

private:
    void BuildControls();
    void ShowProtocol();
    void OnModelChosen(int entry);
    void OnProtocolChosen(int position);
    void SwitchProtocol(std::uint8_t protocol, std::uint8_t position);
    void ShowAllProtocols(bool on);
    void ApplyModelChoice(int entry);
    std::uint8_t PositionOf(int protocol, std::uint8_t fallback) const;

    PlcChoice working_;
    kelvo::DriverSelection drivers_;
    kelvo::Prompter& prompter_;
    std::uint8_t position_ = 0;
    std::uint8_t station_ = 0;
    std::uint16_t timeout_ = 0;
    bool driverFound_ = false;

    QComboBox* model_ = nullptr;
    QComboBox* protocolList_ = nullptr;
    QCheckBox* allProtocols_ = nullptr;
    CBoundIndexCombo* parameters_[5] = {};
    QLabel* stationLabel_ = nullptr;
    CNumEdit* stationEdit_ = nullptr;
    CNumSpinCtrl* stationSpin_ = nullptr;
    QLabel* timeoutLabel_ = nullptr;
    CNumEdit* timeoutEdit_ = nullptr;
    CNumSpinCtrl* timeoutSpin_ = nullptr;
};

}  // namespace kelvo::ui
