/*
 * Declares the page for bar and trend elements on CRulesPage, with the shared element type and its
 * range and control-state types. The constructor's build steps set every control pointer, and
 * FillKind, run by CRulesPage, binds them to an element. The accessors hand those controls out by
 * reference, so they are usable only once construction has finished.
 */
#pragma once
#include "elements/bar_tide_page_rules.h"
#include "ui/pages/mode_radios.h"
#include "ui/pages/rules_page.h"

class QCheckBox;
class QRadioButton;
class QWidget;

namespace kelvo {
class CBarTide;
}

namespace kelvo::ui {
class CAddressControls;
class CBoundIndexCombo;
class CNumEdit;
class CNumSpinCtrl;

// The page bar graphs and trend graphs share: position and size, the register, the value mode,
// the scales, and the bar's direction or the trend's sampling.
class CBarTidePage : public CRulesPage<CBarTide, BarTidePageRanges, BarTidePageControls> {
    Q_OBJECT
public:
    CBarTidePage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    CNumEdit& widthEdit() { return *width_; }
    CNumEdit& heightEdit() { return *height_; }
    CAddressControls& addressControls() { return *address_; }
    // The hex and decimal buttons belong to the mode radios, so these reach into that widget.
    QRadioButton& hexButton() { return mode_->hexButton(); }
    QRadioButton& decimalButton() { return mode_->decimalButton(); }
    QCheckBox& signedBox() { return *signed_; }
    CNumEdit& fullScaleEdit() { return *fullScale_; }
    CNumEdit& zeroScaleEdit() { return *zeroScale_; }
    CBoundIndexCombo& directionCombo() { return *direction_; }
    CNumEdit& samplePointsEdit() { return *samplePoints_; }
    CNumEdit& sampleIntervalEdit() { return *sampleInterval_; }

protected:
    // Sets the page's title for the kind, then fills the register part and the display part in
    // turn.
    void FillKind(CBarTide& e, const BarTidePageRanges& ranges, const BarTidePageControls& controls,
                  const ProtocolContext& ctx) override;

private:
    QWidget* BuildSizeGroup();
    QWidget* BuildRegisterGroup();
    QWidget* BuildDisplayGroup();
    void FillRegister(CBarTide& e, const BarTidePageRanges& ranges, const BarTidePageControls& controls,
                      const ProtocolContext& ctx);
    void FillDisplay(CBarTide& e, const BarTidePageRanges& ranges, const BarTidePageControls& controls);

    CNumEdit* width_ = nullptr;
    CNumEdit* height_ = nullptr;
    CAddressControls* address_ = nullptr;
    CModeRadios* mode_ = nullptr;
    QCheckBox* signed_ = nullptr;
    CNumEdit* fullScale_ = nullptr;
    // Arrows beside the full-scale edit; FillDisplay sets the signedness and enabled state of
    // their buddy edit through them.
    CNumSpinCtrl* fullScaleArrows_ = nullptr;
    CNumEdit* zeroScale_ = nullptr;
    CNumSpinCtrl* zeroScaleArrows_ = nullptr;
    // Holds the direction label and combo; shown for bars only.
    QWidget* directionRow_ = nullptr;
    CBoundIndexCombo* direction_ = nullptr;
    // Holds the sampling points and interval rows; shown for trends only.
    QWidget* samplingRows_ = nullptr;
    CNumEdit* samplePoints_ = nullptr;
    CNumEdit* sampleInterval_ = nullptr;
};

}  // namespace kelvo::ui
