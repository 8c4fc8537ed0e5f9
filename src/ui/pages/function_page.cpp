/*
 * Property page for a function key element. It holds the attributes, the key symbol, the hand,
 * invisible and password checks, three action radio buttons, and two sub-pages: a screen-jump page
 * and a coil or register address page. FillKind stores the copy in current_, binds the checks and
 * combos to its fields, and enables or shows controls as FunctionPageControls says. It then fills
 * both sub-pages. Radio clicks on this page or its sub-pages go through Choose, which writes the
 * mode with SetMode before reporting the edit; other controls report straight through Edited.
 */
#include "ui/pages/function_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <string_view>
#include <vector>

#include "elements/function.h"
#include "elements/function_page_rules.h"
#include "ui/pages/function_address_page.h"
#include "ui/pages/function_jump_page.h"
#include "ui/widgets/address_controls.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"

namespace kelvo::ui {
namespace {

// The views refer into the strings of names and stay valid only while those strings live.
std::vector<std::string_view> Views(std::span<const std::string> names) { return {names.begin(), names.end()}; }

// Lists the key names by index 0 to kKeyCount-1, so a combo index is the key number stored in
// symbol.
std::vector<std::string_view> KeyNames() {
    std::vector<std::string_view> names;
    for (std::uint8_t key = 0; key < CFunction::kKeyCount; ++key) names.push_back(CFunction::KeyName(key));
    return names;
}

}  // namespace

CFunctionPage::CFunctionPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent)
    : CRulesPage(kFunctionPageRules, doc, std::move(locate), QStringLiteral("功能键属性"), parent) {
    // AddAttributesGroup sets doubleSize_ and inverse_ through their references.
    body().addWidget(AddAttributesGroup(doubleSize_, inverse_));

    auto* keyGroup = new QWidget(this);
    auto* grid = new QGridLayout(keyGroup);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("键:"), keyGroup), 0, 0);
    key_ = new CBoundIndexCombo(keyGroup);
    grid->addWidget(key_, 0, 1, 1, 2);
    hand_ = AddCheck(QStringLiteral("手形"), keyGroup);
    invisible_ = AddCheck(QStringLiteral("隐形"), keyGroup);
    password_ = AddCheck(QStringLiteral("加密"), keyGroup);
    grid->addWidget(hand_, 1, 0);
    grid->addWidget(invisible_, 1, 1);
    grid->addWidget(password_, 1, 2);
    const QString actionNames[] = {QStringLiteral("设定线圈"), QStringLiteral("画面跳转"),
                                   QStringLiteral("设定寄存器")};
    // The button index is the action value: FillKind checks actions_[i] when e.action equals i,
    // and Choose passes i with kModeAction.
    for (int action = 0; action < 3; ++action) {
        actions_[action] = new QRadioButton(actionNames[action], keyGroup);
        grid->addWidget(actions_[action], 2, action);
        connect(actions_[action], &QRadioButton::clicked, this,
                [this, action] { Choose(action, CFunction::kModeAction, actions_[action]); });
    }
    body().addWidget(keyGroup);
    connect(key_, &QComboBox::activated, this, [this] { Edited(key_); });

    jump_ = new CFunctionJumpPage(this);
    address_ = new CFunctionAddressPage(this);
    body().addWidget(jump_);
    body().addWidget(address_);
    // The jump kind reaches SetMode through Choose, and its button is reported as the edited
    // control.
    connect(jump_, &CFunctionJumpPage::kindChosen, this,
            [this](int kind) { Choose(kind, CFunction::kModeJumpKind, &jump_->kindButton(kind)); });
    connect(jump_, &CFunctionJumpPage::screenEdited, this, [this] { Edited(&jump_->screenEdit()); });
    connect(address_, &CFunctionAddressPage::edited, this, [this](const QObject* control) { Edited(control); });
    connect(address_, &CFunctionAddressPage::operationChosen, this,
            [this](int op) { Choose(op, CFunction::kModeCoilOperation, &address_->operationButton(op)); });
}

// Does nothing before the first FillKind, when no copy is bound. SetMode runs on the copy before
// Edited, so Edited sees the new mode.
void CFunctionPage::Choose(int value, int which, const QObject* control) {
    if (!current_) return;
    current_->SetMode(value, which);
    Edited(control);
}

void CFunctionPage::FillKind(CFunction& e, const FunctionPageRanges& ranges, const FunctionPageControls& controls,
                             const ProtocolContext& ctx) {
    // Kept for Choose, which is reached from signals and has no other way to the copy.
    current_ = &e;
    BindCheck(*doubleSize_, &e.doubleSize);
    BindCheck(*inverse_, &e.inverse);
    BindCheck(*hand_, &e.hand);
    BindCheck(*invisible_, &e.invisible);
    BindCheck(*password_, &e.password);
    doubleSize_->setEnabled(controls.doubleSizeEnabled);
    inverse_->setEnabled(controls.inverseEnabled);
    hand_->setEnabled(controls.handEnabled);
    key_->Bind(KeyNames(), &e.symbol);
    // Of the three actions, only set coil has its enabled state driven by the rules here.
    actions_[CFunction::kSetCoil]->setEnabled(controls.setCoilEnabled);
    // Exactly one button is checked when action is 0, 1 or 2, and none otherwise.
    for (int action = 0; action < 3; ++action) actions_[action]->setChecked(e.action == action);
    jump_->setVisible(controls.showJumpPage);
    address_->setVisible(controls.showAddressPage);
    // Both sub-pages are filled even when hidden, so their controls are always bound to the
    // current copy.
    FillJumpPage(e, ranges, controls);
    FillAddressPage(e, ranges, controls, ctx);
}

void CFunctionPage::FillJumpPage(CFunction& e, const FunctionPageRanges& ranges, const FunctionPageControls& controls) {
    for (int kind = 0; kind < 3; ++kind) jump_->kindButton(kind).setChecked(e.jumpKind == kind);
    // The time/date jump kind can be disabled by the rules while the other kinds stay as they are.
    jump_->kindButton(CFunction::kJumpToTimeDate).setEnabled(controls.timeDateEnabled);
    ShowNumber(jump_->screenEdit(), &e.jumpScreen, ranges.jumpScreen, e.jumpScreen);
    jump_->screenEdit().setEnabled(controls.jumpScreenEnabled);
    jump_->screenArrows().setEnabled(controls.jumpScreenEnabled);
}

void CFunctionPage::FillAddressPage(CFunction& e, const FunctionPageRanges& ranges,
                                    const FunctionPageControls& controls, const ProtocolContext& ctx) {
    CFunctionAddressPage& page = *address_;
    // The address of a jump is not used; its controls show the set-coil lists.
    const AddressUse use = e.action == CFunction::kSetRegister ? AddressUse::KeyRegister : AddressUse::KeyCoil;
    // Station, area, address, sub-address and sub-type are bound; the register-count and
    // bit-offset slots are null for a function key.
    page.addressControls().Fill(ctx, use,
                                {&e.station, &e.area, &e.address, &e.subAddress, &e.subType, nullptr, nullptr});
    // The four operation buttons are checked from coilOperation and shown only when the rules show
    // coil operations.
    for (int op = 0; op < 4; ++op) {
        page.operationButton(op).setChecked(e.coilOperation == op);
        page.operationButton(op).setVisible(controls.showCoilOperations);
    }
    page.valueLabel().setVisible(controls.showSetValue);
    page.valueArrows().setVisible(controls.showSetValue);
    // Whether the value is entered in hex depends on the ranges and on the current protocol.
    page.valueEdit().SetHex(ranges.setValueHex, ctx.protocol);
    page.valueEdit().SetSigned(ranges.setValueSigned);
    // Unsigned values above 2^31 are kept as the same 32 bits.
    const std::int64_t shown =
        e.formatSigned ? std::int64_t{e.setValue} : std::int64_t{static_cast<std::uint32_t>(e.setValue)};
    // For example, a stored -1 shows as 4294967295 when the format is unsigned, and as -1 when it
    // is signed.
    ShowNumber(page.valueEdit(), &e.setValue, ranges.setValue, shown);
    // The number format only applies to set register, so it is hidden for the other actions.
    page.formatCombo().setVisible(e.action == CFunction::kSetRegister);
    // keyAction holds the index into the profile's number formats.
    page.formatCombo().Bind(Views(ctx.profile.numberFormats), &e.keyAction);
}

}  // namespace kelvo::ui
