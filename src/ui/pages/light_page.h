#pragma once
#include "ui/pages/element_page.h"

class CAddressControls;
class CBoundIndexCombo;
class QCheckBox;

namespace kelvo::ui {

// "指示灯属性": position, "倍角", the coil's address and the lamp's shape and logic.
class CLightPage : public CElementPage {
    Q_OBJECT
public:
    CLightPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    QCheckBox& doubleSizeBox() { return *doubleSize_; }
    CAddressControls& addressControls() { return *address_; }
    CBoundIndexCombo& shapeCombo() { return *shape_; }
    CBoundIndexCombo& logicCombo() { return *logic_; }

protected:
    void FillData(CBase& element, const ProtocolContext& ctx) override;
    void FillControls(CBase& element, const ProtocolContext& ctx) override;
    PageUpdate ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) override;
    PositionRanges PositionRangesFor(const CBase& element, const ProtocolContext& ctx) const override;

private:
    QCheckBox* doubleSize_;
    CAddressControls* address_;
    CBoundIndexCombo* shape_;
    CBoundIndexCombo* logic_;
};

}  // namespace kelvo::ui
