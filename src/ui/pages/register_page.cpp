/*
 * Property page for a register element, in three columns: attributes, display, and the register
 * group. The display holds digits, decimals, value mode and sign. The register group holds the
 * address, data mode, entry, password and limits checks, and four limit boxes. FillKind binds most
 * controls straight to the copy's fields, but each limit goes through limitValues_, a 64-bit
 * mirror that can show an unsigned 32-bit value. ApplyRules writes changed mirrors back to the
 * int32 fields, then runs the rules' apply. Several controls are enabled as RegisterPageControls
 * says.
 */
#include "ui/pages/register_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string_view>

#include "elements/register.h"
#include "elements/register_page_rules.h"
#include "ui/widgets/address_controls.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"

namespace kelvo::ui {
namespace {

// Shown through CoreText, which translates them.
constexpr std::string_view kDataModes[] = {QT_TRANSLATE_NOOP("Core", "原始数据"),
                                           QT_TRANSLATE_NOOP("Core", "工程数据")};
// Fixed width of each limit box.
constexpr int kLimitWidth = 96;

// The order matches Limit and the captions, so index i of this array, limitEdits_ and limitValues_
// all name the same limit.
std::array<std::int32_t*, 4> LimitFields(CRegister& e) {
    return {&e.inputUpper, &e.inputLower, &e.engUpper, &e.engLower};
}

}  // namespace

CRegisterPage::CRegisterPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent)
    : CRulesPage(kRegisterPageRules, doc, std::move(locate), QCoreApplication::translate("Pages", "寄存器属性"),
                 parent) {
    Column(0).addWidget(AddAttributesGroup(doubleSize_, inverse_));
    BuildDisplayGroup();
    BuildRegisterGroup();
}

void CRegisterPage::BuildDisplayGroup() {
    auto* display = new QGroupBox(QCoreApplication::translate("Pages", "显示"), this);
    auto* grid = new QGridLayout(display);
    digits_ = AddNumberRow(*grid, 0, QCoreApplication::translate("Pages", "位数:"));
    decimals_ = AddNumberRow(*grid, 1, QCoreApplication::translate("Pages", "小数位:"));
    grid->addWidget(new QLabel(QCoreApplication::translate("Pages", "模式:"), display), 2, 0);
    mode_ = new CModeRadios(display);
    grid->addWidget(mode_, 2, 1);
    signed_ = AddCheck(QCoreApplication::translate("Pages", "有符号数"), display);
    grid->addWidget(signed_, 3, 1);
    Column(1).addWidget(display);
    // Mode clicks reach Edited with the clicked radio button as the control.
    connect(mode_, &CModeRadios::edited, this, [this](const QObject* control) { Edited(control); });
}

void CRegisterPage::BuildRegisterGroup() {
    auto* group = new QGroupBox(QCoreApplication::translate("Pages", "寄存器"), this);
    auto* layout = new QHBoxLayout(group);
    address_ = new CAddressControls(group);
    // AlignTop keeps the address controls at the top when the limit grid beside them is taller.
    layout->addWidget(address_, 0, Qt::AlignTop);
    connect(address_, &CAddressControls::edited, this, [this](const QObject* control) { Edited(control); });

    auto* grid = new QGridLayout;
    layout->addLayout(grid);  // first, so that the boxes below get the group as their parent
    // The data mode combo spans both columns of row 0 above the checks.
    dataMode_ = new CBoundIndexCombo(group);
    grid->addWidget(dataMode_, 0, 0, 1, 2);
    connect(dataMode_, &QComboBox::activated, this, [this] { Edited(dataMode_); });
    auto* checks = new QHBoxLayout;
    entry_ = AddCheck(QCoreApplication::translate("Pages", "设  定"), group);
    password_ = AddCheck(QCoreApplication::translate("Pages", "加  密"), group);
    limits_ = AddCheck(QCoreApplication::translate("Pages", "上下限"), group);
    checks->addWidget(entry_);
    checks->addWidget(password_);
    checks->addWidget(limits_);
    grid->addLayout(checks, 1, 0, 1, 2);
    const QString captions[] = {
        QCoreApplication::translate("Pages", "输入上限:"), QCoreApplication::translate("Pages", "输入下限:"),
        QCoreApplication::translate("Pages", "工程量上限:"), QCoreApplication::translate("Pages", "工程量下限:")};
    for (std::size_t i = 0; i < limitEdits_.size(); ++i) {
        // Limit rows are 2 to 5, after the combo in row 0 and the checks in row 1.
        limitEdits_[i] = AddNumberRow(*grid, 2 + static_cast<int>(i), captions[i]);
        limitEdits_[i]->setFixedWidth(kLimitWidth);  // ten digits and a sign
    }
    Column(2).addWidget(group);
}

void CRegisterPage::FillKind(CRegister& e, const RegisterPageRanges& ranges, const RegisterPageControls& controls,
                             const ProtocolContext& ctx) {
    BindCheck(*doubleSize_, &e.doubleSize);
    BindCheck(*inverse_, &e.inverse);
    ShowNumber(*digits_, &e.digits, ranges.digits, e.digits);
    ShowNumber(*decimals_, &e.decimals, ranges.decimals, e.decimals);
    mode_->Bind(&e.mode);
    BindCheck(*signed_, &e.signedValue);
    signed_->setEnabled(controls.signedEnabled);

    address_->Fill(ctx, AddressUse::Register,
                   {&e.station, &e.area, &e.address, &e.subAddress, &e.subType, &e.registerCount, nullptr});
    dataMode_->Bind(kDataModes, &e.dataMode);
    BindCheck(*entry_, &e.entry);
    BindCheck(*password_, &e.password);
    BindCheck(*limits_, &e.limitsOn);
    entry_->setEnabled(controls.entryEnabled);
    password_->setEnabled(controls.passwordEnabled);
    // The data mode combo is enabled together with the input limits.
    dataMode_->setEnabled(controls.inputLimitsEnabled);

    const auto fields = LimitFields(e);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        CNumEdit& edit = *limitEdits_[i];
        // LimitAsNumber reads the stored int32 as signed or unsigned, as ranges.limits.isSigned
        // says.
        limitValues_[i] = LimitAsNumber(*fields[i], ranges.limits.isSigned);
        edit.SetSigned(ranges.limits.isSigned);
        // The box is bound to the mirror, not the field, so what is typed lands in limitValues_.
        ShowNumber(edit, &limitValues_[i], {ranges.limits.min, ranges.limits.max}, limitValues_[i]);
        // Boxes 0 and 1 are the input limits; 2 and 3 are the engineering limits.
        const bool input = i == InputUpper || i == InputLower;
        // A range with min not below max also disables the box.
        edit.setEnabled((input ? controls.inputLimitsEnabled : controls.engLimitsEnabled) &&
                        ranges.limits.min < ranges.limits.max);
    }
}

// Compares each mirror with its field, read as signed or unsigned by before.signedValue. Only
// limits that differ are written back, so an untouched limit keeps its stored bits.
PageUpdate CRegisterPage::ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) {
    auto& e = static_cast<CRegister&>(element);
    const auto fields = LimitFields(e);
    // The boxes bounded what was typed to the range; 32 bits hold every value of it.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (LimitAsNumber(*fields[i], before.signedValue != 0) != limitValues_[i]) {
            *fields[i] = static_cast<std::int32_t>(limitValues_[i]);
        }
    }
    // The limits are in the copy before the rules apply, so the rules see the typed values.
    return CRulesPage::ApplyRules(element, before, ctx);
}

}  // namespace kelvo::ui
