/*
 * Declares the indicator lamp page, a rules page over CLight whose four controls are created in
 * its constructor and exposed by reference.
 */
#pragma once
#include "elements/light_page_rules.h"
#include "ui/pages/rules_page.h"

class QCheckBox;

namespace kelvo::ui {
class CAddressControls;
class CBoundIndexCombo;

// "指示灯属性": position, "倍角", the coil's address and the lamp's shape and logic.
class CLightPage : public CRulesPage<CLight, LightPageRanges, LightPageControls> {
    Q_OBJECT
public:
    CLightPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    QCheckBox& doubleSizeBox() { return *doubleSize_; }
    CAddressControls& addressControls() { return *address_; }
    CBoundIndexCombo& shapeCombo() { return *shape_; }
    CBoundIndexCombo& logicCombo() { return *logic_; }

protected:
    // Called by the rules base on each fill, with the ranges and controls the rules give for the
    // copy.
    void FillKind(CLight& e, const LightPageRanges& ranges, const LightPageControls& controls,
                  const ProtocolContext& ctx) override;

private:
    QCheckBox* doubleSize_;
    CAddressControls* address_;
    CBoundIndexCombo* shape_;
    CBoundIndexCombo* logic_;
};

}  // namespace kelvo::ui
