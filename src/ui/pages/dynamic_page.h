#pragma once
#include <optional>
#include <string>

#include "ui/pages/element_page.h"

class CBoundIndexCombo;
class CNumEdit;
class CNumSpinCtrl;
class CTextLimitEdit;
class QCheckBox;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace kelvo {
class CDynamic;
}

namespace kelvo::ui {

// "动态文本属性": position, attributes, the register, the value mode and the state table of a
// dynamic text. A value and a text edit float over the table's cells; leaving one stores the cell.
class CDynamicPage : public CElementPage {
    Q_OBJECT
public:
    CDynamicPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    QCheckBox& doubleSizeBox() { return *doubleSize_; }
    QCheckBox& inverseBox() { return *inverse_; }
    QCheckBox& signedBox() { return *signed_; }
    QRadioButton& hexButton() { return *hex_; }
    QRadioButton& decimalButton() { return *decimal_; }
    CBoundIndexCombo& areaCombo() { return *area_; }
    QTableWidget& stateTable() { return *table_; }
    CNumEdit& valueEdit() { return *valueEdit_; }
    CTextLimitEdit& textEdit() { return *textEdit_; }
    // Opens the value or text edit over a cell (rows and columns of the table, from 0), as a
    // click does; a text cell without a value opens the value instead.
    void EditCell(int row, int column);

protected:
    void FillData(CBase& element, const ProtocolContext& ctx) override;
    void FillControls(CBase& element, const ProtocolContext& ctx) override;
    PageUpdate ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildRegisterGroup();
    QWidget* BuildDisplayGroup();
    QWidget* BuildStateTable();
    void FillStateTable();
    void CommitCell();
    void CloseCellEditors();
    void SetMode(int mode);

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
    CNumEdit* station_ = nullptr;
    CBoundIndexCombo* area_ = nullptr;
    CNumEdit* address_ = nullptr;
    CNumEdit* subAddress_ = nullptr;
    CNumSpinCtrl* subAddressArrows_ = nullptr;
    QLabel* subTypeLabel_ = nullptr;
    CBoundIndexCombo* subType_ = nullptr;
    QRadioButton* hex_ = nullptr;
    QRadioButton* decimal_ = nullptr;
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
