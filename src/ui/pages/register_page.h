#pragma once
#include <array>
#include <cstdint>

#include "ui/pages/element_page.h"

class CAddressControls;
class CBoundIndexCombo;
class CNumEdit;
class QCheckBox;
class QLabel;
class QRadioButton;

namespace kelvo::ui {

// "寄存器属性": position, "倍角" and "反相", the display (digits, decimals, mode, sign), the
// register's address, data mode, "设  定", "加  密", "上下限" and the four limit boxes.
class CRegisterPage : public CElementPage {
    Q_OBJECT
public:
    // The limit boxes in the order of their captions.
    enum Limit { InputUpper, InputLower, EngUpper, EngLower };

    CRegisterPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    QCheckBox& doubleSizeBox() { return *doubleSize_; }
    QCheckBox& inverseBox() { return *inverse_; }
    CNumEdit& digitsEdit() { return *digits_; }
    CNumEdit& decimalsEdit() { return *decimals_; }
    QRadioButton& hexButton() { return *hex_; }
    QRadioButton& decimalButton() { return *decimal_; }
    QCheckBox& signedBox() { return *signed_; }
    CAddressControls& addressControls() { return *address_; }
    CBoundIndexCombo& dataModeCombo() { return *dataMode_; }
    QCheckBox& entryBox() { return *entry_; }
    QCheckBox& passwordBox() { return *password_; }
    QCheckBox& limitsBox() { return *limits_; }
    CNumEdit& limitEdit(Limit which) { return *limitEdits_[which]; }

protected:
    void FillData(CBase& element, const ProtocolContext& ctx) override;
    void FillControls(CBase& element, const ProtocolContext& ctx) override;
    PageUpdate ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) override;
    PositionRanges PositionRangesFor(const CBase& element, const ProtocolContext& ctx) const override;

private:
    void BuildDisplayGroup();
    void BuildRegisterGroup();
    void OnModeClicked(QRadioButton* button, std::uint8_t mode);

    QCheckBox* doubleSize_;
    QCheckBox* inverse_;
    CNumEdit* digits_;
    CNumEdit* decimals_;
    QRadioButton* hex_;
    QRadioButton* decimal_;
    QCheckBox* signed_;
    CAddressControls* address_;
    CBoundIndexCombo* dataMode_;
    QCheckBox* entry_;
    QCheckBox* password_;
    QCheckBox* limits_;
    std::array<CNumEdit*, 4> limitEdits_{};
    // The limits as the boxes show them: an unsigned 32-bit limit does not fit the stored int32.
    std::array<std::int64_t, 4> limitValues_{};
    std::uint8_t* mode_ = nullptr;  // the copy's mode, which the radio pair writes
};

}  // namespace kelvo::ui
