#pragma once
#include <array>
#include <cstdint>

#include "elements/register.h"
#include "elements/register_page_rules.h"
#include "ui/pages/mode_radios.h"
#include "ui/pages/rules_page.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace kelvo::ui {
class CAddressControls;
class CBoundIndexCombo;
class CNumEdit;

// "寄存器属性": position, "倍角" and "反相", the display (digits, decimals, mode, sign), the
// register's address, data mode, "设  定", "加  密", "上下限" and the four limit boxes.
class CRegisterPage : public CRulesPage<CRegister, RegisterPageRanges, RegisterPageControls> {
    Q_OBJECT
public:
    // The limit boxes in the order of their captions.
    enum Limit { InputUpper, InputLower, EngUpper, EngLower };

    CRegisterPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    QCheckBox& doubleSizeBox() { return *doubleSize_; }
    QCheckBox& inverseBox() { return *inverse_; }
    CNumEdit& digitsEdit() { return *digits_; }
    CNumEdit& decimalsEdit() { return *decimals_; }
    QRadioButton& hexButton() { return mode_->hexButton(); }
    QRadioButton& decimalButton() { return mode_->decimalButton(); }
    QCheckBox& signedBox() { return *signed_; }
    CAddressControls& addressControls() { return *address_; }
    CBoundIndexCombo& dataModeCombo() { return *dataMode_; }
    QCheckBox& entryBox() { return *entry_; }
    QCheckBox& passwordBox() { return *password_; }
    QCheckBox& limitsBox() { return *limits_; }
    CNumEdit& limitEdit(Limit which) { return *limitEdits_[which]; }

protected:
    void FillKind(CRegister& e, const RegisterPageRanges& ranges, const RegisterPageControls& controls,
                  const ProtocolContext& ctx) override;
    PageUpdate ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) override;

private:
    void BuildDisplayGroup();
    void BuildRegisterGroup();

    QCheckBox* doubleSize_;
    QCheckBox* inverse_;
    CNumEdit* digits_;
    CNumEdit* decimals_;
    CModeRadios* mode_;
    QCheckBox* signed_;
    CAddressControls* address_;
    CBoundIndexCombo* dataMode_;
    QCheckBox* entry_;
    QCheckBox* password_;
    QCheckBox* limits_;
    std::array<CNumEdit*, 4> limitEdits_{};
    // The limits as the boxes show them: an unsigned 32-bit limit does not fit the stored int32.
    std::array<std::int64_t, 4> limitValues_{};
};

}  // namespace kelvo::ui
