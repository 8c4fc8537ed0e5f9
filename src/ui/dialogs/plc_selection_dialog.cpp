/*
 * Holds copies of the project's protocol, serial settings and driver selection, and changes only
 * those copies until OK. The constructor builds the widgets, finds the list position of the
 * project's protocol and selects the matching panel model. Choosing a model or a list entry both
 * go through SwitchProtocol, which keeps the two combos in step, applies that protocol's line
 * defaults and calls ShowProtocol to rebind the parameter combos and number boxes. accept copies
 * the shown numbers into the settings, looks up the driver record and writes the settings file;
 * statusText then reports the outcome.
 */
#include "ui/dialogs/plc_selection_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "image/image_messages.h"
#include "project/comm_settings_rules.h"
#include "protocols/comm_parameters.h"
#include "protocols/protocol_catalogue.h"
#include "support/prompter.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"
#include "ui/widgets/number_guard.h"
#include "ui/widgets/number_pair.h"

namespace kelvo::ui {

using kelvo::CommParameter;

namespace {

constexpr double kTimeoutMax = 65535;  // the stored field's width

// The length is passed explicitly because a string_view need not end in a null character.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

CPlcSelectionDialog::CPlcSelectionDialog(const PlcChoice& current, const kelvo::DriverSelection& drivers,
                                         kelvo::Prompter& prompter, QWidget* parent)
    : QDialog(parent), working_(current), drivers_(drivers), prompter_(prompter) {
    setWindowTitle(QStringLiteral("PLC选择"));
    BuildControls();
    // The project's protocol decides; the position follows it, so that opening and confirming
    // never changes the protocol behind the user's back.
    const auto& available = drivers_.availableProtocols;
    // The stored position is first passed through ClampProtocolPosition against the list's size,
    // so it is usable as the fallback below; PositionOf replaces it whenever the protocol is in
    // the list.
    position_ = kelvo::ClampProtocolPosition(drivers_.position, available.size());
    position_ = PositionOf(working_.protocol, position_);
    // Station and timeout live apart from working_.comm because the number boxes are bound to
    // these members; accept copies them back only for protocols that use them.
    station_ = working_.comm.commStation;
    timeout_ = working_.comm.replyTimeout;
    for (std::uint8_t protocol : available) protocolList_->addItem(Utf8(kelvo::ProtocolCatalogue::Name(protocol)));
    // -1 leaves the list with no current item when the driver file offered no protocols.
    protocolList_->setCurrentIndex(available.empty() ? -1 : position_);
    for (int entry = 0; entry < kPanelModelCount; ++entry) {
        model_->addItem(Utf8(kelvo::ProtocolCatalogue::Name(PanelModelProtocol(entry))));
    }
    // A panel protocol selects its entry (45 gives 0, 46 gives 1); any other protocol leaves the
    // model combo blank.
    model_->setCurrentIndex(PanelModelEntry(working_.protocol).value_or(-1));
    // A protocol other than the two panels (a project on Modbus RTU) is shown in the full list.
    ShowAllProtocols(!PanelModelEntry(working_.protocol).has_value());
    ShowProtocol();
}

void CPlcSelectionDialog::BuildControls() {
    auto* top = new QVBoxLayout(this);
    auto* modelRow = new QHBoxLayout;
    model_ = new QComboBox(this);
    model_->setObjectName("modelCombo");
    modelRow->addWidget(new QLabel(QStringLiteral("PLC厂家及类型:"), this));
    modelRow->addWidget(model_, 1);
    top->addLayout(modelRow);
    // The driver file's whole list, by name, shown on request: the two panels come first, any
    // protocol a project may carry can be chosen.
    allProtocols_ = new QCheckBox(QStringLiteral("显示全部协议"), this);
    allProtocols_->setObjectName("allProtocolsCheck");
    top->addWidget(allProtocols_);
    protocolList_ = new QComboBox(this);
    protocolList_->setObjectName("protocolList");
    // Hidden until ShowAllProtocols decides, from the working protocol, whether the list must
    // show.
    protocolList_->hide();
    top->addWidget(protocolList_);
    connect(allProtocols_, &QCheckBox::toggled, this, &CPlcSelectionDialog::ShowAllProtocols);
    // activated is emitted only for the user's own choice, not for setCurrentIndex, so the syncing
    // done in SwitchProtocol does not call back into these slots.
    connect(protocolList_, &QComboBox::activated, this, &CPlcSelectionDialog::OnProtocolChosen);

    auto* group = new QGroupBox(QStringLiteral("设置通信参数"), this);
    auto* grid = new QGridLayout(group);
    // The names follow kCommParameters by index; the loop below uses the same i for kNames and
    // parameters_.
    constexpr const char* kNames[] = {"baudCombo", "dataBitsCombo", "stopBitsCombo", "parityCombo", "optionCombo"};
    for (std::size_t i = 0; i < std::size(kelvo::kCommParameters); ++i) {
        const CommParameter parameter = kelvo::kCommParameters[i];
        parameters_[i] = new CBoundIndexCombo(group);
        parameters_[i]->setObjectName(kNames[i]);
        // Two parameters per row, each a label column and a combo column: i = 3 gives row 1, label
        // in column 2, combo in column 3.
        const int row = static_cast<int>(i / 2);
        const int column = static_cast<int>(i % 2) * 2;
        grid->addWidget(new QLabel(Utf8(kelvo::CommParameterCaption(parameter)), group), row, column);
        grid->addWidget(parameters_[i], row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    stationLabel_ = new QLabel(QStringLiteral("局号:"), group);
    grid->addWidget(stationLabel_, 3, 0);
    // NumberRowWidget fills stationEdit_ and stationSpin_, so the object name can only be set
    // after this call.
    grid->addWidget(NumberRowWidget(group, stationEdit_, stationSpin_), 3, 1);
    stationEdit_->setObjectName("stationEdit");
    timeoutLabel_ = new QLabel(QStringLiteral("超时:"), group);
    grid->addWidget(timeoutLabel_, 4, 0);
    grid->addWidget(NumberRowWidget(group, timeoutEdit_, timeoutSpin_), 4, 1);
    timeoutEdit_->setObjectName("timeoutEdit");
    top->addWidget(group);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    top->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(model_, &QComboBox::activated, this, &CPlcSelectionDialog::OnModelChosen);
    KeepOkWithValidNumbers(*this, *buttons->button(QDialogButtonBox::Ok));
}

// The lists, values and visible controls of the working protocol.
void CPlcSelectionDialog::ShowProtocol() {
    const int protocol = working_.protocol;
    for (std::size_t i = 0; i < std::size(kelvo::kCommParameters); ++i) {
        const CommParameter parameter = kelvo::kCommParameters[i];
        // CommIndex returns a reference into working_.comm, so each combo edits its field in the
        // copy directly; rebinding on every protocol change swaps in that protocol's choices.
        parameters_[i]->Bind(kelvo::CommParameterChoices(parameter, protocol),
                             &kelvo::CommIndex(working_.comm, parameter));
    }
    const kelvo::CommStationRange stations = kelvo::CommStationLimits(protocol);
    ShowBoundNumber(*stationSpin_, stations.min, stations.max, station_);
    ShowBoundNumber(*timeoutSpin_, 0, kTimeoutMax, timeout_);
    // A hidden station or timeout is also left out of the settings by accept, which checks the
    // same rules.
    const bool stationShown = kelvo::UsesCommStation(protocol);
    stationLabel_->setVisible(stationShown);
    stationSpin_->setVisible(stationShown);
    const bool timeoutShown = kelvo::UsesReplyTimeout(protocol);
    timeoutLabel_->setVisible(timeoutShown);
    timeoutSpin_->setVisible(timeoutShown);
}

// The first position of `protocol` in the driver file's list, as the record lookup finds it.
std::uint8_t CPlcSelectionDialog::PositionOf(int protocol, std::uint8_t fallback) const {
    const auto& available = drivers_.availableProtocols;
    const auto found = std::find(available.begin(), available.end(), protocol);
    return found == available.end() ? fallback : static_cast<std::uint8_t>(found - available.begin());
}

void CPlcSelectionDialog::ApplyModelChoice(int entry) {
    working_.protocol = static_cast<std::uint8_t>(PanelModelProtocol(entry));
    position_ = PositionOf(working_.protocol, PanelModelPosition(entry));
    // The fallback position (43 or 44) may lie past the end of a shorter list, so the list is only
    // moved when the position exists.
    if (position_ < protocolList_->count()) protocolList_->setCurrentIndex(position_);
}

// Choosing another model sets that protocol's line defaults; choosing the same one keeps what
// the user set.
void CPlcSelectionDialog::OnModelChosen(int entry) {
    // Reselecting the model already in use returns early, so the user's line settings are not
    // reset to defaults.
    if (entry < 0 || PanelModelProtocol(entry) == working_.protocol) return;
    const auto protocol = static_cast<std::uint8_t>(PanelModelProtocol(entry));
    SwitchProtocol(protocol, PositionOf(protocol, PanelModelPosition(entry)));
}

void CPlcSelectionDialog::OnProtocolChosen(int position) {
    const auto& available = drivers_.availableProtocols;
    if (position < 0 || static_cast<std::size_t>(position) >= available.size()) return;
    // Reselecting the protocol already in use keeps the user's line settings.
    if (available[static_cast<std::size_t>(position)] == working_.protocol) return;
    SwitchProtocol(available[static_cast<std::size_t>(position)], static_cast<std::uint8_t>(position));
}

// The user's new protocol, with its line defaults; both combos show it.
void CPlcSelectionDialog::SwitchProtocol(std::uint8_t protocol, std::uint8_t position) {
    working_.protocol = protocol;
    position_ = position;
    if (position_ < protocolList_->count()) protocolList_->setCurrentIndex(position_);
    model_->setCurrentIndex(PanelModelEntry(protocol).value_or(-1));
    // Passing the box's own state reapplies the rule: a non-panel protocol forces the list shown,
    // and a panel protocol unlocks the check box again.
    ShowAllProtocols(allProtocols_->isChecked());
    // The current numbers go into the copy before the defaults are applied, so any field
    // ApplyCommDefaults leaves alone keeps the user's value; both are read back afterwards for the
    // number boxes.
    working_.comm.commStation = station_;
    working_.comm.replyTimeout = timeout_;
    kelvo::ApplyCommDefaults(working_.comm, working_.protocol);
    station_ = working_.comm.commStation;
    timeout_ = working_.comm.replyTimeout;
    ShowProtocol();
}

void CPlcSelectionDialog::accept() {
    // With a panel model selected, its protocol and first list position are set once more before
    // saving.
    if (model_->currentIndex() >= 0) ApplyModelChoice(model_->currentIndex());
    const int protocol = working_.protocol;
    if (kelvo::UsesCommStation(protocol)) working_.comm.commStation = station_;
    if (kelvo::UsesReplyTimeout(protocol)) working_.comm.replyTimeout = timeout_;
    // The position is stored even when the lookup below fails; driverFound_ keeps the lookup's
    // outcome for statusText.
    drivers_.position = position_;
    driverFound_ = drivers_.LookUpDriverRecord(protocol, prompter_);
    // A settings file that cannot be written only raises a warning; the dialog still closes with
    // the chosen values.
    if (!drivers_.WriteSettings()) {
        prompter_.Message(kelvo::image_messages::FileNotWritten(drivers_.files().SettingsFile().string()), "",
                          kelvo::MessageIcon::Warning);
    }
    QDialog::accept();
}

// The full list stays shown while the protocol in use is not one of the two panels, so the
// dialog always shows the protocol that will be used.
void CPlcSelectionDialog::ShowAllProtocols(bool on) {
    const bool needed = !PanelModelEntry(working_.protocol).has_value();
    // Blocks toggled while setting the box, since toggled is connected back to this slot.
    const QSignalBlocker quiet(allProtocols_);
    allProtocols_->setChecked(on || needed);
    // While the protocol is not a panel variant the box stays checked and disabled, so the user
    // cannot hide the protocol in use.
    allProtocols_->setEnabled(!needed);
    protocolList_->setVisible(on || needed);
}

std::string CPlcSelectionDialog::statusText() const {
    // driverFound_ is false until accept has found a record, so before OK this also yields the
    // bare name.
    if (!driverFound_) return std::string(kelvo::ProtocolCatalogue::Name(working_.protocol));
    return kelvo::ProtocolCatalogue::StatusText(working_.protocol, drivers_.driverVersion);
}

}  // namespace kelvo::ui
