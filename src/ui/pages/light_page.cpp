/*
 * Property page for an indicator lamp, laid out in three columns. The first holds the double-size
 * attribute, the second the coil address controls, and the third the shape and logic combos.
 * FillKind binds each control to a field of the copy, and the address controls also get the bit
 * offset with its range from the rules. Every control reports through Edited with itself as the
 * control.
 */
#include "ui/pages/light_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string_view>

#include "elements/light_page_rules.h"
#include "ui/widgets/address_controls.h"
#include "ui/widgets/bound_index_combo.h"

namespace kelvo::ui {
namespace {

// Shown through CoreText, which translates them.
constexpr std::string_view kShapes[] = {QT_TRANSLATE_NOOP("Core", "圆形"), QT_TRANSLATE_NOOP("Core", "方形")};
// Shown through CoreText, which translates them.
constexpr std::string_view kLogics[] = {QT_TRANSLATE_NOOP("Core", "正逻辑"), QT_TRANSLATE_NOOP("Core", "负逻辑")};

}  // namespace

CLightPage::CLightPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent)
    : CRulesPage(kLightPageRules, doc, std::move(locate), QCoreApplication::translate("Pages", "指示灯属性"), parent) {
    auto* attributes = new QGroupBox(QCoreApplication::translate("Pages", "特性"), this);
    auto* row = new QHBoxLayout(attributes);
    doubleSize_ = AddCheck(QCoreApplication::translate("Pages", "倍角"), attributes);
    row->addWidget(doubleSize_);
    Column(0).addWidget(attributes);

    auto* coil = new QGroupBox(QCoreApplication::translate("Pages", "线圈"), this);
    auto* coilLayout = new QVBoxLayout(coil);
    address_ = new CAddressControls(coil);
    coilLayout->addWidget(address_);
    Column(1).addWidget(coil);
    // The address controls pass on whichever of their inner controls was edited.
    connect(address_, &CAddressControls::edited, this, [this](const QObject* control) { Edited(control); });

    auto* display = new QGroupBox(QCoreApplication::translate("Pages", "显示"), this);
    auto* grid = new QGridLayout(display);
    grid->addWidget(new QLabel(QCoreApplication::translate("Pages", "种类:"), display), 0, 0);
    shape_ = new CBoundIndexCombo(display);
    grid->addWidget(shape_, 0, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("Pages", "逻辑:"), display), 1, 0);
    logic_ = new CBoundIndexCombo(display);
    grid->addWidget(logic_, 1, 1);
    Column(2).addWidget(display);
    for (CBoundIndexCombo* combo : {shape_, logic_}) {
        connect(combo, &QComboBox::activated, this, [this, combo] { Edited(combo); });
    }
}

// LightPageControls goes unused: no control on this page is enabled or hidden by rules.
void CLightPage::FillKind(CLight& e, const LightPageRanges& ranges, const LightPageControls&,
                          const ProtocolContext& ctx) {
    BindCheck(*doubleSize_, &e.doubleSize);
    // The register-count slot is null and bitOffset is bound, with ranges.offset as its range.
    address_->Fill(ctx, AddressUse::Light,
                   {&e.station, &e.area, &e.address, &e.subAddress, &e.subType, nullptr, &e.bitOffset}, ranges.offset);
    // The shape index is stored in symbol: 0 for round, 1 for square.
    shape_->Bind(kShapes, &e.symbol);
    // The logic index is stored in inverse: 0 for positive logic, 1 for negative.
    logic_->Bind(kLogics, &e.inverse);
}

}  // namespace kelvo::ui
