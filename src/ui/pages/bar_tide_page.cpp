/*
 * Builds the property page that bar and trend elements share, and fills it from the element being
 * edited. The constructor builds the size, register and display groups once. FillKind, called
 * through CRulesPage with the element, its ranges and its control states, then binds every control
 * to that element's fields. Both kinds' controls always exist; the display group shows either the
 * bar's direction row or the trend's sampling rows and hides the other. Edits flow back through
 * Edited, with the control that changed.
 */
#include "ui/pages/bar_tide_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <string_view>
#include <vector>

#include "elements/bar.h"
#include "elements/bar_tide_page_rules.h"
#include "elements/tide.h"
#include "ui/widgets/address_controls.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"

namespace kelvo::ui {
namespace {

// Direction names in combo order (up, down, left, right); the combo binds its index to the bar's
// direction field.
constexpr std::string_view kDirections[] = {"向上", "向下", "向左", "向右"};

// Turns a rules limit into the number box's min and max and drops its signedness, which
// FillDisplay gives the edits separately.
NumberBoxRange BoxOf(const LimitRange& r) { return {r.min, r.max}; }

}  // namespace

CBarTidePage::CBarTidePage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent)
    : CRulesPage(kBarTidePageRules, doc, std::move(locate), QStringLiteral("属性"), parent) {
    body().addWidget(BuildSizeGroup());
    body().addWidget(BuildRegisterGroup());
    body().addWidget(BuildDisplayGroup());
}

QWidget* CBarTidePage::BuildSizeGroup() {
    auto* group = new QGroupBox(QStringLiteral("尺寸"), this);
    auto* grid = new QGridLayout(group);
    width_ = AddNumberRow(*grid, 0, QStringLiteral("宽:"));
    height_ = AddNumberRow(*grid, 1, QStringLiteral("高:"));
    return group;
}

QWidget* CBarTidePage::BuildRegisterGroup() {
    auto* group = new QGroupBox(QStringLiteral("寄存器"), this);
    auto* grid = new QGridLayout(group);
    address_ = new CAddressControls(group);
    // The address controls take five rows and three columns, so the mode row and the signed box
    // start at row 5.
    grid->addWidget(address_, 0, 0, 5, 3);
    grid->addWidget(new QLabel(QStringLiteral("模式:"), group), 5, 0);
    mode_ = new CModeRadios(group);
    grid->addWidget(mode_, 5, 1, 1, 2);
    signed_ = AddCheck(QStringLiteral("有符号数"), group);
    grid->addWidget(signed_, 6, 1);
    // The address controls and the mode radios pass on which of their inner controls changed, so
    // Edited gets the actual source.
    connect(address_, &CAddressControls::edited, this, [this](const QObject* control) { Edited(control); });
    connect(mode_, &CModeRadios::edited, this, [this](const QObject* control) { Edited(control); });
    return group;
}

QWidget* CBarTidePage::BuildDisplayGroup() {
    auto* group = new QGroupBox(QStringLiteral("显示"), this);
    auto* grid = new QGridLayout(group);
    fullScale_ = AddNumberRow(*grid, 0, QStringLiteral("满额度值:"), &fullScaleArrows_);
    zeroScale_ = AddNumberRow(*grid, 1, QStringLiteral("零额度值:"), &zeroScaleArrows_);

    directionRow_ = new QWidget(group);
    auto* direction = new QHBoxLayout(directionRow_);
    direction->setContentsMargins(0, 0, 0, 0);
    direction->addWidget(new QLabel(QStringLiteral("方向:"), directionRow_));
    direction_ = new CBoundIndexCombo(directionRow_);
    direction->addWidget(direction_);
    grid->addWidget(directionRow_, 2, 0, 1, 3);
    // activated is emitted only when the user picks an item, not when the index is set from code,
    // so binding during a fill raises no edit.
    connect(direction_, &QComboBox::activated, this, [this] { Edited(direction_); });

    samplingRows_ = new QWidget(group);
    auto* sampling = new QGridLayout(samplingRows_);
    sampling->setContentsMargins(0, 0, 0, 0);
    // Each number row takes columns 0 and 1, which leaves column 2 for the unit label added next
    // to it.
    samplePoints_ = AddNumberRow(*sampling, 0, QStringLiteral("数据采集:"));
    sampling->addWidget(new QLabel(QStringLiteral("点"), samplingRows_), 0, 2);
    sampleInterval_ = AddNumberRow(*sampling, 1, QStringLiteral("采样间隔:"));
    sampling->addWidget(new QLabel(QStringLiteral("秒"), samplingRows_), 1, 2);
    grid->addWidget(samplingRows_, 3, 0, 1, 3);
    return group;
}

void CBarTidePage::FillKind(CBarTide& e, const BarTidePageRanges& ranges, const BarTidePageControls& controls,
                            const ProtocolContext& ctx) {
    // One page class serves both kinds: the group's title names the kind shown.
    if (auto* group = findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        group->setTitle(e.Kind() == ElementKind::Tide ? QStringLiteral("趋势图属性") : QStringLiteral("棒状图属性"));
    }
    FillRegister(e, ranges, controls, ctx);
    FillDisplay(e, ranges, controls);
}

void CBarTidePage::FillRegister(CBarTide& e, const BarTidePageRanges& ranges, const BarTidePageControls& controls,
                                const ProtocolContext& ctx) {
    ShowNumber(*width_, &e.width, ranges.width, e.width);
    ShowNumber(*height_, &e.height, ranges.height, e.height);
    // The register's rules: sub-address and register count by the profile's entries 1 and 2.
    address_->Fill(ctx, AddressUse::Register,
                   {&e.station, &e.area, &e.address, &e.subAddress, &e.subType, &e.registerCount, nullptr});
    mode_->Bind(&e.mode);
    BindCheck(*signed_, &e.signedValue);
    // The box stays bound while disabled, so it still shows the element's value.
    signed_->setEnabled(controls.signedEnabled);
}

void CBarTidePage::FillDisplay(CBarTide& e, const BarTidePageRanges& ranges, const BarTidePageControls& controls) {
    for (CNumSpinCtrl* arrows : {fullScaleArrows_, zeroScaleArrows_}) {
        // The arrows and their edit are enabled together, and the edit takes the scales'
        // signedness before the numbers below are shown.
        arrows->buddy()->SetSigned(ranges.scales.isSigned);
        arrows->setEnabled(controls.scalesEnabled);
        arrows->buddy()->setEnabled(controls.scalesEnabled);
    }
    // Unsigned 32-bit scales above 2^31 are kept as the same 32 bits.
    ShowNumber(*fullScale_, &e.fullScale, BoxOf(ranges.scales), LimitAsNumber(e.fullScale, ranges.scales.isSigned));
    ShowNumber(*zeroScale_, &e.zeroScale, BoxOf(ranges.scales), LimitAsNumber(e.zeroScale, ranges.scales.isSigned));
    // Which row shows follows controls.isBar, while the binds below follow the element's actual
    // class.
    directionRow_->setVisible(controls.isBar);
    samplingRows_->setVisible(!controls.isBar);
    // Only the matching kind is bound; the hidden row's controls keep whatever they last showed.
    if (auto* bar = dynamic_cast<CBar*>(&e)) direction_->Bind(kDirections, &bar->direction);
    if (auto* tide = dynamic_cast<CTide*>(&e)) {
        ShowNumber(*samplePoints_, &tide->samplePoints, ranges.samplePoints, tide->samplePoints);
        ShowNumber(*sampleInterval_, &tide->sampleInterval, ranges.sampleInterval, tide->sampleInterval);
    }
}

}  // namespace kelvo::ui
