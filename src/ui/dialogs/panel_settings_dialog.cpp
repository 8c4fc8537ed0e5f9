/*
 * Edits the panel settings on a working copy, keeping original_ for comparison. Number boxes,
 * combos, radio buttons and flag boxes write into working_, and each change calls Refresh, which
 * asks EvaluatePanelSettings for labels and enabled states under the current protocol and profile.
 * On OK, KeepUntouched puts back the stored value of every box the user did not edit.
 * EditPanelSettings runs the dialog and records the result as one snapshot step, pushed only when
 * the settings really changed.
 */
#include "ui/dialogs/panel_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/commands/snapshot_command.h"
#include "ui/document/dorva_doc.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"
#include "ui/widgets/number_guard.h"
#include "ui/widgets/number_pair.h"

namespace kelvo::ui {

namespace {

// Decoded with an explicit length, so a view that is not null-terminated is read correctly.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A numeric box with its arrows; the box carries `name`.
QWidget* NumberRow(QWidget* parent, const char* name, CNumSpinCtrl*& spin) {
    CNumEdit* edit = nullptr;
    // NumberRowWidget fills both out-parameters; the edit takes `name` and the arrows take it with
    // "Spin" appended, as initialScreenEdit and initialScreenEditSpin.
    QWidget* row = NumberRowWidget(parent, edit, spin);
    edit->setObjectName(name);
    spin->setObjectName(QString::fromLatin1(name) + QStringLiteral("Spin"));
    return row;
}

// A box whose range holds one value stays disabled whatever the rules say.
void EnableNumber(CNumSpinCtrl& spin, bool on) {
    on = on && spin.buddy()->rules().enabled();
    spin.setEnabled(on);
    spin.buddy()->setEnabled(on);
}

// The three arrays are indexed by PanelFlag value, so their order must match the flags and each
// must hold kPanelFlagCount entries.
constexpr const char* kFlagTexts[] = {"自动变换显示画面,", "报告当前画面号", "使用时钟模块"};
constexpr const char* kFlagNames[] = {"switchScreenCheck", "reportScreenCheck", "clockCheck"};
constexpr const char* kDirections[] = {"(Tarvex<-PLC)", "(Tarvex->PLC)", "(Tarvex->PLC)"};

}  // namespace

CPanelSettingsDialog::CPanelSettingsDialog(const kelvo::PanelSettings& settings, int protocol,
                                           const kelvo::ProtocolProfile& profile, QWidget* parent)
    : QDialog(parent), original_(settings), working_(settings), protocol_(protocol), profile_(profile) {
    setWindowTitle(QStringLiteral("设置Tarvex"));
    // Kept as a member because area_ is bound to this list in ShowValues.
    for (const std::string& area : profile_.wordAreas) areaNames_.push_back(area);
    auto* top = new QVBoxLayout(this);
    top->addWidget(BuildParameters());
    top->addWidget(BuildControl());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确   定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取   消"));
    top->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The boxes are filled before ValueEdited is connected, so showing the stored values cannot
    // mark any box as edited.
    ShowValues();
    for (CNumSpinCtrl* spin : {initialScreen_, password_, saverScreen_, controlRegister_, station_}) {
        connect(spin->buddy(), &CNumEdit::ValueEdited, this, [this, spin] {
            // edited_ records which boxes the user touched, for KeepUntouched on OK.
            edited_.insert(spin);
            Refresh();
        });
    }
    Refresh();
    KeepOkWithValidNumbers(*this, *buttons->button(QDialogButtonBox::Ok));
}

QWidget* CPanelSettingsDialog::BuildParameters() {
    auto* group = new QGroupBox(QStringLiteral("Tarvex参数"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("初始画面号:"), group), 0, 0);
    grid->addWidget(NumberRow(group, "initialScreenEdit", initialScreen_), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("口令:"), group), 1, 0);
    grid->addWidget(NumberRow(group, "passwordEdit", password_), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("屏幕保护:"), group), 2, 0);
    saverDelay_ = new CBoundIndexCombo(group);
    saverDelay_->setObjectName("screenSaverCombo");
    grid->addWidget(saverDelay_, 2, 1);
    backlightOff_ = new QRadioButton(QStringLiteral("关闭背景光"), group);
    backlightOff_->setObjectName("backlightOffRadio");
    showScreen_ = new QRadioButton(QStringLiteral("显示画面"), group);
    showScreen_->setObjectName("showScreenRadio");
    auto* actions = new QButtonGroup(group);
    // The button ids are the stored action codes, so the id idClicked reports goes straight into
    // screenSaverAction.
    actions->addButton(backlightOff_, kelvo::kScreenSaverBacklightOff);
    actions->addButton(showScreen_, kelvo::kScreenSaverShowScreen);
    grid->addWidget(backlightOff_, 3, 0);
    grid->addWidget(showScreen_, 4, 0);
    grid->addWidget(NumberRow(group, "screenSaverScreenEdit", saverScreen_), 4, 1);
    connect(actions, &QButtonGroup::idClicked, this, [this](int id) {
        working_.screenSaverAction = static_cast<std::uint8_t>(id);
        Refresh();
    });
    // The combo writes its bound field itself; this handler only refreshes the enabled states and
    // labels.
    connect(saverDelay_, &QComboBox::activated, this, [this] { Refresh(); });
    return group;
}

QWidget* CPanelSettingsDialog::BuildControl() {
    auto* group = new QGroupBox(QStringLiteral("Tarvex控制"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("控制寄存器号:"), group), 0, 0);
    area_ = new CBoundIndexCombo(group);
    area_->setObjectName("areaCombo");
    grid->addWidget(area_, 0, 1);
    grid->addWidget(NumberRow(group, "controlRegisterEdit", controlRegister_), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("PLC局号:"), group), 1, 0);
    grid->addWidget(NumberRow(group, "stationEdit", station_), 1, 2);
    connect(area_, &QComboBox::activated, this, [this] { Refresh(); });

    auto* state = new QGroupBox(QStringLiteral("状态控制"), group);
    auto* flagsGrid = new QGridLayout(state);
    for (int i = 0; i < kelvo::kPanelFlagCount; ++i) {
        flags_[i] = new QCheckBox(QString::fromUtf8(kFlagTexts[i]), state);
        flags_[i]->setObjectName(kFlagNames[i]);
        flagsGrid->addWidget(flags_[i], i, 0);
        directionLabels_[i] = new QLabel(QString::fromLatin1(kDirections[i]), state);
        flagsGrid->addWidget(directionLabels_[i], i, 2);
        registerLabels_[i] = new QLabel(QStringLiteral("对应"), state);
        registerLabels_[i]->setObjectName(QStringLiteral("registerLabel%1").arg(i));
        flagsGrid->addWidget(registerLabels_[i], i, 3);
        const auto flag = static_cast<PanelFlag>(i);
        // Each box's handler captures its own flag, so the loop index is not read after the loop
        // ends.
        connect(flags_[i], &QCheckBox::toggled, this, [this, flag](bool on) { OnFlagToggled(flag, on); });
    }
    // The buzzer label appears only once, in the first row beside the first flag.
    flagsGrid->addWidget(new QLabel(QStringLiteral("控制蜂鸣器"), state), 0, 1);
    grid->addWidget(state, 2, 0, 1, 3);
    return group;
}

void CPanelSettingsDialog::ShowValues() {
    constexpr double kScreenMax = kelvo::PanelSettingsRanges::kScreenMax;
    const kelvo::PanelSettingsRanges ranges = kelvo::PanelSettingsRangesFor(protocol_, profile_);
    ShowBoundNumber(*initialScreen_, 0, kScreenMax, working_.initialScreen);
    ShowBoundNumber(*password_, 0, kelvo::PanelSettings::kMaxPassword, working_.password);
    ShowBoundNumber(*saverScreen_, 0, kScreenMax, working_.screenSaverScreen);
    controlRegister_->buddy()->SetOctal(ranges.controlRegisterOctal);
    ShowBoundNumber(*controlRegister_, ranges.controlRegisterMin, ranges.controlRegisterMax,
                    working_.controlRegisterAddress);
    ShowBoundNumber(*station_, ranges.stationMin, ranges.stationMax, working_.plcStation);
    saverDelay_->Bind(kelvo::kScreenSaverDelays, &working_.screenSaverDelay);
    area_->Bind(areaNames_, &working_.controlRegisterArea);
    (working_.screenSaverAction == kelvo::kScreenSaverShowScreen ? showScreen_ : backlightOff_)->setChecked(true);
    for (int i = 0; i < kelvo::kPanelFlagCount; ++i) {
        // The blocker keeps toggled from reaching OnFlagToggled, which would rewrite panelFlags
        // and refresh while values are still being shown.
        const QSignalBlocker quiet(flags_[i]);
        flags_[i]->setChecked(kelvo::HasPanelFlag(working_.panelFlags, static_cast<PanelFlag>(i)));
    }
}

void CPanelSettingsDialog::OnFlagToggled(PanelFlag flag, bool on) {
    // The flag word is rebuilt with one flag set or cleared; the others keep their bits.
    working_.panelFlags = kelvo::WithPanelFlag(working_.panelFlags, flag, on);
    Refresh();
}

// The labels and enabled states for the working values.
void CPanelSettingsDialog::Refresh() {
    const kelvo::PanelSettingsControls c = kelvo::EvaluatePanelSettings(working_, protocol_, profile_);
    for (int i = 0; i < kelvo::kPanelFlagCount; ++i) {
        flags_[i]->setEnabled(c.flagsEnabled);
        // An empty label hides the register text; a non-empty one is decoded as UTF-8 and shown.
        registerLabels_[i]->setVisible(!c.labels[i].empty());
        if (!c.labels[i].empty()) registerLabels_[i]->setText(Utf8(c.labels[i]));
        directionLabels_[i]->setEnabled(c.directionEnabled[i]);
    }
    // Each number box also goes through EnableNumber, so a box whose range holds one value stays
    // disabled even when the evaluation enables it.
    EnableNumber(*saverScreen_, c.screenSaverScreenEnabled);
    EnableNumber(*controlRegister_, c.controlRegisterEnabled);
    area_->setEnabled(c.areaEnabled);
    EnableNumber(*station_, c.stationEnabled);
}

void CPanelSettingsDialog::accept() {
    // Runs before QDialog::accept, so the settings read after exec already carry the stored values
    // back.
    KeepUntouched();
    QDialog::accept();
}

// A stored value outside a box's range or list is shown clamped; unless the user changed that
// box, OK keeps the stored value, so opening and confirming the dialog changes nothing by itself.
void CPanelSettingsDialog::KeepUntouched() {
    // A generic lambda, so one helper serves fields of different types.
    const auto keep = [](bool changed, auto& working, const auto& stored) {
        if (!changed) working = stored;
    };
    keep(edited_.contains(initialScreen_), working_.initialScreen, original_.initialScreen);
    keep(edited_.contains(password_), working_.password, original_.password);
    keep(edited_.contains(saverScreen_), working_.screenSaverScreen, original_.screenSaverScreen);
    keep(edited_.contains(controlRegister_), working_.controlRegisterAddress, original_.controlRegisterAddress);
    keep(edited_.contains(station_), working_.plcStation, original_.plcStation);
    // The combos report a user change through IsChanged instead of edited_.
    keep(saverDelay_->IsChanged(), working_.screenSaverDelay, original_.screenSaverDelay);
    keep(area_->IsChanged(), working_.controlRegisterArea, original_.controlRegisterArea);
}

void EditPanelSettings(CDorvaDoc& doc, QWidget* parent) {
    const CProject& project = doc.project();
    // The dialog copies the project's settings into original_ and working_; the project is
    // untouched until the snapshot's change runs.
    CPanelSettingsDialog dialog(project.panel, project.protocol, project.profile, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    const PanelSettings chosen = dialog.settings();
    // The snapshot captures the panel-settings record, assigns the chosen settings and captures it
    // again; with nothing edited both images match.
    auto command = CSnapshotCommand::Record(doc, PanelSettingsScope(), QStringLiteral("设置Tarvex"),
                                            [&](CProject& p) { p.panel = chosen; });
    // Record returns null when the bytes did not change, as after OK with nothing edited, and then
    // no step is pushed; release hands the command to the document.
    if (command) doc.Push(command.release());
}

}  // namespace kelvo::ui
