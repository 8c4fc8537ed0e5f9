#pragma once
#include "elements/function.h"
#include "elements/function_page_rules.h"
#include "ui/pages/rules_page.h"

class QCheckBox;
class QRadioButton;

namespace kelvo {
class CFunction;
}

namespace kelvo::ui {
class CBoundIndexCombo;

class CFunctionAddressPage;
class CFunctionJumpPage;

// "功能键属性": position, attributes, the key and its symbol options, the action and the
// action's sub-page (screen jump, or the address page of set coil and set register).
class CFunctionPage : public CRulesPage<CFunction, FunctionPageRanges, FunctionPageControls> {
    Q_OBJECT
public:
    CFunctionPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    QCheckBox& doubleSizeBox() { return *doubleSize_; }
    QCheckBox& inverseBox() { return *inverse_; }
    QCheckBox& handBox() { return *hand_; }
    QCheckBox& invisibleBox() { return *invisible_; }
    QCheckBox& passwordBox() { return *password_; }
    CBoundIndexCombo& keyCombo() { return *key_; }
    // By action: "设定线圈", "画面跳转", "设定寄存器".
    QRadioButton& actionButton(int action) { return *actions_[action]; }
    CFunctionJumpPage& jumpPage() { return *jump_; }
    CFunctionAddressPage& addressPage() { return *address_; }

protected:
    void FillKind(CFunction& e, const FunctionPageRanges& ranges, const FunctionPageControls& controls,
                  const ProtocolContext& ctx) override;

private:
    void FillJumpPage(CFunction& e, const FunctionPageRanges& ranges, const FunctionPageControls& controls);
    void FillAddressPage(CFunction& e, const FunctionPageRanges& ranges, const FunctionPageControls& controls,
                         const ProtocolContext& ctx);
    // A radio button chose `value` for SetMode's `which` (action, coil operation, jump kind).
    void Choose(int value, int which, const QObject* control);

    QCheckBox* doubleSize_;
    QCheckBox* inverse_;
    CBoundIndexCombo* key_;
    QCheckBox* hand_;
    QCheckBox* invisible_;
    QCheckBox* password_;
    QRadioButton* actions_[3];
    CFunctionJumpPage* jump_;
    CFunctionAddressPage* address_;
    CFunction* current_ = nullptr;  // the copy the controls are bound to
};

}  // namespace kelvo::ui
