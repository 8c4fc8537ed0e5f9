#pragma once
#include <QWidget>
#include <cstdint>

#include "elements/address_rules.h"

class QGridLayout;
class QLabel;

namespace kelvo::ui {
class CBoundIndexCombo;
class CNumEdit;
class CNumSpinCtrl;

// The fields of an element that the address controls edit; a null field has no control.
struct AddressFields {
    std::uint8_t* station = nullptr;
    std::uint8_t* area = nullptr;
    std::uint16_t* address = nullptr;
    std::uint8_t* subAddress = nullptr;
    std::uint8_t* subType = nullptr;
    std::uint8_t* registerCount = nullptr;
    std::uint8_t* offset = nullptr;  // the bit offset of a light or an alarm run
};

// The PLC address controls of the property pages and the alarm-list dialog: "局号:", "类型:",
// "地址:" with the sub-address beside it, "子类型:", "寄存器个数:" and "偏移:". What each shows,
// its range and number base come from the core's address rules; the controls only bind.
class CAddressControls : public QWidget {
    Q_OBJECT

public:
    explicit CAddressControls(QWidget* parent = nullptr);

    // Binds the controls to `fields` and shows them as the rules say for the protocol and use.
    // `offsetRange` bounds the bit offset, which depends on the element.
    void Fill(const kelvo::ProtocolContext& ctx, kelvo::AddressUse use, const AddressFields& fields,
              kelvo::NumberBoxRange offsetRange = {});

    CNumEdit& stationEdit() { return *station_; }
    CBoundIndexCombo& areaCombo() { return *area_; }
    CNumEdit& addressEdit() { return *address_; }
    CNumEdit& subAddressEdit() { return *subAddress_; }
    CBoundIndexCombo& subTypeCombo() { return *subType_; }
    CNumEdit& registerCountEdit() { return *registerCount_; }
    CNumEdit& offsetEdit() { return *offset_; }

signals:
    // The user changed a control; its field holds the new value already.
    void edited(const QObject* control);

private:
    CNumEdit* AddNumber(int row, int column, CNumSpinCtrl** spin);

    CNumEdit* station_;
    CBoundIndexCombo* area_;
    CNumEdit* address_;
    CNumSpinCtrl* subAddressSpin_;
    CNumEdit* subAddress_;
    QLabel* subTypeLabel_;
    CBoundIndexCombo* subType_;
    QLabel* registerCountLabel_;
    CNumSpinCtrl* registerCountSpin_;
    CNumEdit* registerCount_;
    QLabel* offsetLabel_;
    CNumSpinCtrl* offsetSpin_;
    CNumEdit* offset_;
    QGridLayout* grid_;
};

}  // namespace kelvo::ui
