/*
 * Builds the PLC address grid and binds its controls to an element's fields. The constructor lays
 * out one row per control. Every number box and combo emits edited with itself as the control, so
 * listeners can tell which field the user changed. Fill first turns the bound fields into a
 * current address and asks the core's address rules for a state. It then sets number bases before
 * values, binds each present field, and last hides or disables the rows the state leaves out.
 */
#include "ui/widgets/address_controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <string_view>
#include <vector>

#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"
#include "ui/widgets/number_pair.h"

namespace kelvo::ui {

using kelvo::AddressControlState;
using kelvo::NumberBoxRange;

namespace {

// The views borrow from `names`, so `names` must stay alive while they are in use; in Fill each
// Bind call uses them within one full expression.
std::vector<std::string_view> Names(std::span<const std::string> names) { return {names.begin(), names.end()}; }

// The rules give integer bounds, and BindAndShow takes them as doubles.
void Show(CNumEdit& edit, kelvo::NumBinding field, const NumberBoxRange& range, std::int64_t value) {
    edit.BindAndShow(field, static_cast<double>(range.min), static_cast<double>(range.max), value);
}

// Sets the radix before the value, so that the value is written in it.
void SetBase(CNumEdit& edit, bool hex, bool octal, int protocol) {
    // The order is octal off, then the hex setting, then the requested octal flag. Each call
    // therefore starts from a non-octal state, whatever the box showed before.
    edit.SetOctal(false);
    edit.SetHex(hex, protocol);
    edit.SetOctal(octal);
}

}  // namespace

// Grid rows: 0 station, 1 area, 2 address with the sub-address in column 2, 3 sub-type, 4 register
// count, 5 offset. Row 6 only takes the stretch.
CAddressControls::CAddressControls(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->addWidget(new QLabel(QStringLiteral("局号:"), this), 0, 0);
    // The station's spin is not kept because Fill never hides the station row.
    station_ = AddNumber(0, 1, nullptr);
    grid_->addWidget(new QLabel(QStringLiteral("类型:"), this), 1, 0);
    area_ = new CBoundIndexCombo(this);
    grid_->addWidget(area_, 1, 1);
    grid_->addWidget(new QLabel(QStringLiteral("地址:"), this), 2, 0);
    address_ = AddNumber(2, 1, nullptr);
    // The spin is stored so that Fill can hide the sub-address beside the address.
    subAddress_ = AddNumber(2, 2, &subAddressSpin_);
    // This label and the later ones are kept as members so that Fill can hide them together with
    // their controls.
    subTypeLabel_ = new QLabel(QStringLiteral("子类型:"), this);
    grid_->addWidget(subTypeLabel_, 3, 0);
    subType_ = new CBoundIndexCombo(this);
    grid_->addWidget(subType_, 3, 1);
    registerCountLabel_ = new QLabel(QStringLiteral("寄存器个数:"), this);
    grid_->addWidget(registerCountLabel_, 4, 0);
    registerCount_ = AddNumber(4, 1, &registerCountSpin_);
    offsetLabel_ = new QLabel(QStringLiteral("偏移:"), this);
    grid_->addWidget(offsetLabel_, 5, 0);
    offset_ = AddNumber(5, 1, &offsetSpin_);
    grid_->setRowStretch(6, 1);  // the rows stay together at the top when some are hidden
    for (CBoundIndexCombo* combo : {area_, subType_}) {
        // activated fires only on a user's choice, so rebinding in Fill emits nothing. This
        // connection is made after the combo's own handler, so the bound byte already holds the
        // choice when edited is emitted.
        connect(combo, &QComboBox::activated, this, [this, combo] { emit edited(combo); });
    }
}

CNumEdit* CAddressControls::AddNumber(int row, int column, CNumSpinCtrl** spin) {
    auto* edit = AddNumberPair(*grid_, row, column, this, kNumberBoxWidth, spin);
    // Only user edits arrive as ValueEdited, and each carries its own edit as the control.
    connect(edit, &CNumEdit::ValueEdited, this, [this, edit] { emit edited(edit); });
    return edit;
}

void CAddressControls::Fill(const kelvo::ProtocolContext& ctx, kelvo::AddressUse use, const AddressFields& f,
                            NumberBoxRange offsetRange) {
    // Each absent field defaults to 0, so the rules always receive a complete address; the area
    // also selects the sub-type names below.
    const std::uint8_t area = f.area ? *f.area : 0;
    kelvo::PlcAddress now;
    now.station = f.station ? *f.station : 0;
    now.area = area;
    now.address = f.address ? *f.address : 0;
    now.subAddress = f.subAddress ? *f.subAddress : 0;
    now.subType = f.subType ? *f.subType : 0;
    // A register count defaults to 1 rather than 0.
    now.registerCount = f.registerCount ? *f.registerCount : 1;
    // The state reflects the values as they are now, so what shows, each range and each number
    // base follow the current area and other fields.
    const AddressControlState s = kelvo::AddressControls(ctx, use, now);

    area_->Bind(Names(kelvo::AddressAreaNames(ctx, use)), f.area);
    // When the sub-type is hidden, the combo is bound to null. Bind then leaves the field
    // unclamped, and a later activation cannot write it.
    subType_->Bind(Names(kelvo::AddressSubTypeNames(ctx, use, area)), s.showSubType ? f.subType : nullptr);

    // Bases are set before Show so that the value is written in the right radix; the station is
    // never octal.
    SetBase(*station_, s.stationHex, false, ctx.protocol);
    SetBase(*address_, s.addressHex, s.addressOctal, ctx.protocol);
    if (f.station) Show(*station_, f.station, s.station, *f.station);
    if (f.address) Show(*address_, f.address, s.address, *f.address);
    // Protocol 31 keeps the variable number in the sub-address: no box writes it there.
    if (f.subAddress && s.showSubAddress) Show(*subAddress_, f.subAddress, s.subAddress, *f.subAddress);
    if (f.registerCount) Show(*registerCount_, f.registerCount, s.registerCount, *f.registerCount);
    if (f.offset) Show(*offset_, f.offset, offsetRange, *f.offset);

    subAddressSpin_->setVisible(f.subAddress && s.showSubAddress);
    subTypeLabel_->setVisible(s.showSubType);
    subType_->setVisible(s.showSubType);
    // The register-count row is hidden whenever the sub-type row shows, even if the rules would
    // show it.
    const bool count = f.registerCount && s.showRegisterCount && !s.showSubType;
    registerCountLabel_->setVisible(count);
    registerCountSpin_->setVisible(count);
    // A range that holds a single value, for example min 1 and max 1, disables the box because
    // there is nothing to choose.
    registerCount_->setEnabled(s.registerCountEnabled && s.registerCount.min < s.registerCount.max);
    const bool offset = f.offset && s.showOffset;
    offsetLabel_->setVisible(offset);
    offsetSpin_->setVisible(offset);
    // The offset follows the same rule, but with the element's own range passed in by the caller.
    offset_->setEnabled(s.offsetEnabled && offsetRange.min < offsetRange.max);
}

}  // namespace kelvo::ui
