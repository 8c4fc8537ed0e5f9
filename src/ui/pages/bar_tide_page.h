#pragma once
#include "ui/pages/element_page.h"

class CBoundIndexCombo;
class CNumEdit;
class CNumSpinCtrl;
class QCheckBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace kelvo {
class CBarTide;
}

namespace kelvo::ui {

// The page bar graphs and trend graphs share: position and size, the register, the value mode,
// the scales, and the bar's direction or the trend's sampling.
class CBarTidePage : public CElementPage {
    Q_OBJECT
public:
    CBarTidePage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    CNumEdit& widthEdit() { return *width_; }
    CNumEdit& heightEdit() { return *height_; }
    CBoundIndexCombo& areaCombo() { return *area_; }
    CNumEdit& registerCountEdit() { return *registerCount_; }
    QRadioButton& hexButton() { return *hex_; }
    QRadioButton& decimalButton() { return *decimal_; }
    QCheckBox& signedBox() { return *signed_; }
    CNumEdit& fullScaleEdit() { return *fullScale_; }
    CNumEdit& zeroScaleEdit() { return *zeroScale_; }
    CBoundIndexCombo& directionCombo() { return *direction_; }
    CNumEdit& samplePointsEdit() { return *samplePoints_; }
    CNumEdit& sampleIntervalEdit() { return *sampleInterval_; }

protected:
    void FillData(CBase& element, const ProtocolContext& ctx) override;
    void FillControls(CBase& element, const ProtocolContext& ctx) override;
    PageUpdate ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) override;

private:
    QWidget* BuildSizeGroup();
    QWidget* BuildRegisterGroup();
    QWidget* BuildDisplayGroup();
    void FillRegister(CBarTide& e, const ProtocolContext& ctx);
    void FillDisplay(CBarTide& e, const ProtocolContext& ctx);
    void SetMode(int mode);

    CNumEdit* width_ = nullptr;
    CNumEdit* height_ = nullptr;
    CNumEdit* station_ = nullptr;
    CBoundIndexCombo* area_ = nullptr;
    CNumEdit* address_ = nullptr;
    CNumEdit* subAddress_ = nullptr;
    CNumSpinCtrl* subAddressArrows_ = nullptr;
    QLabel* registerCountLabel_ = nullptr;
    CNumEdit* registerCount_ = nullptr;
    CNumSpinCtrl* registerCountArrows_ = nullptr;
    QLabel* subTypeLabel_ = nullptr;
    CBoundIndexCombo* subType_ = nullptr;
    QRadioButton* hex_ = nullptr;
    QRadioButton* decimal_ = nullptr;
    QCheckBox* signed_ = nullptr;
    CNumEdit* fullScale_ = nullptr;
    CNumSpinCtrl* fullScaleArrows_ = nullptr;
    CNumEdit* zeroScale_ = nullptr;
    CNumSpinCtrl* zeroScaleArrows_ = nullptr;
    QWidget* directionRow_ = nullptr;
    CBoundIndexCombo* direction_ = nullptr;
    QWidget* samplingRows_ = nullptr;
    CNumEdit* samplePoints_ = nullptr;
    CNumEdit* sampleInterval_ = nullptr;
    CBarTide* current_ = nullptr;  // the copy the controls are bound to
};

}  // namespace kelvo::ui
