#pragma once
#include <optional>
#include <string>

#include "elements/dynamic.h"
#include "elements/dynamic_page_rules.h"
#include "ui/pages/mode_radios.h"
#include "ui/pages/rules_page.h"

class QCheckBox;
class QRadioButton;
class QTableWidget;

namespace kelvo {
class CDynamic;
}

namespace kelvo::ui {
class CAddressControls;
class CNumEdit;
class CTextLimitEdit;

// "动态文本属性": position, attributes, the register, the value mode and the state table of a
// dynamic text. A value and a text edit float over the table's cells; leaving one stores the cell.
class CDynamicPage : public CRulesPage<CDynamic, DynamicPageRanges, DynamicPageControls> {
    Q_OBJECT
public:
    CDynamicPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    QCheckBox& doubleSizeBox() { return *doubleSize_; }
    QCheckBox& inverseBox() { return *inverse_; }
    QCheckBox& signedBox() { return *signed_; }
    QRadioButton& hexButton() { return mode_->hexButton(); }
    QRadioButton& decimalButton() { return mode_->decimalButton(); }
    CAddressControls& addressControls() { return *address_; }
    QTableWidget& stateTable() { return *table_; }
    CNumEdit& valueEdit() { return *valueEdit_; }
    CTextLimitEdit& textEdit() { return *textEdit_; }
    // Opens the value or text edit over a cell (rows and columns of the table, from 0), as a
    // click does; a text cell without a value opens the value instead.
    void EditCell(int row, int column);

protected:
    void FillKind(CDynamic& e, const DynamicPageRanges& ranges, const DynamicPageControls& controls,
                  const ProtocolContext& ctx) override;
    PageUpdate ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildRegisterGroup();
    QWidget* BuildDisplayGroup();
    QWidget* BuildStateTable();
    void FillStateTable();
    void CommitCell();
    void CloseCellEditors();

    struct Cell {
        int row = 0;
        int column = 0;
    };
    struct PendingCell {
        Cell cell;
        std::string valueText;
    };

    QCheckBox* doubleSize_ = nullptr;
    QCheckBox* inverse_ = nullptr;
    CAddressControls* address_ = nullptr;
    CModeRadios* mode_ = nullptr;
    QCheckBox* signed_ = nullptr;
    QCheckBox* settable_ = nullptr;
    QTableWidget* table_ = nullptr;
    CNumEdit* valueEdit_ = nullptr;
    CTextLimitEdit* textEdit_ = nullptr;
    CDynamic* current_ = nullptr;  // the copy the controls are bound to
    std::optional<Cell> editing_;
    std::optional<PendingCell> pending_;
};

}  // namespace kelvo::ui
