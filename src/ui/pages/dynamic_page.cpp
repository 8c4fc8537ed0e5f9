/*
 * Builds and runs the dynamic text page: attribute, register and display groups, and a state table
 * whose read-only cells are changed through one value edit and one text edit floated over the
 * clicked cell. FillKind binds every control to the page's copy, sets up the value edit from the
 * ranges, closes any open cell edit and redraws the table from the copy. A click opens an edit
 * through EditCell. Enter, Escape or the user moving focus calls CommitCell, which puts the cell
 * in pending_ and calls Edited, so ApplyRules sends that one edit to CommitDynamicCell instead of
 * the kind's usual rules.
 */
#include "ui/pages/dynamic_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string_view>
#include <vector>

#include "elements/dynamic.h"
#include "elements/dynamic_page_rules.h"
#include "support/gbk.h"
#include "ui/widgets/address_controls.h"
#include "ui/widgets/gbk_qstring.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/text_limit_edit.h"

namespace kelvo::ui {
namespace {

// Table column indices; EditCell also uses them to choose between the value edit and the text
// edit.
constexpr int kValueColumn = 0;
constexpr int kTextColumn = 1;
// Column widths of 550 and 2350 twips, rows of 250: 1440 twips make an inch of 96 pixels.
constexpr int kValueColumnWidth = 550 * 96 / 1440;
// Integer division truncates, so 2350 twips give 156 pixels and 550 gave 36. The last column still
// stretches to the table's width.
constexpr int kTextColumnWidth = 2350 * 96 / 1440;
// 250 twips truncate to 16 pixels, and the 4 added make each row 20, so the minimum height for 8
// visible rows is 160.
constexpr int kRowHeight = 250 * 96 / 1440 + 4;
constexpr int kVisibleRows = 8;

// With only ItemIsEnabled set, a cell can be neither selected nor edited in place, so the floating
// edits are the only way to change it.
QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

// The groups stack in column 0 under "坐标" in this order: attributes, register, display, state
// table.
CDynamicPage::CDynamicPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent)
    : CRulesPage(kDynamicPageRules, doc, std::move(locate), QCoreApplication::translate("Pages", "动态文本属性"),
                 parent) {
    body().addWidget(AddAttributesGroup(doubleSize_, inverse_));
    body().addWidget(BuildRegisterGroup());
    body().addWidget(BuildDisplayGroup());
    body().addWidget(BuildStateTable());
}

QWidget* CDynamicPage::BuildRegisterGroup() {
    auto* group = new QGroupBox(QCoreApplication::translate("Pages", "寄存器"), this);
    auto* layout = new QVBoxLayout(group);
    address_ = new CAddressControls(group);
    layout->addWidget(address_);
    // The emitting control is passed on as the merge key, so repeated changes of one address
    // control fold into one undo step.
    connect(address_, &CAddressControls::edited, this, [this](const QObject* control) { Edited(control); });
    return group;
}

QWidget* CDynamicPage::BuildDisplayGroup() {
    auto* group = new QGroupBox(QCoreApplication::translate("Pages", "显示"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QCoreApplication::translate("Pages", "模式:"), group), 0, 0);
    mode_ = new CModeRadios(group);
    grid->addWidget(mode_, 0, 1, 1, 2);
    // AddCheck connects the click that writes the field BindCheck later sets for this box.
    signed_ = AddCheck(QCoreApplication::translate("Pages", "有符号数"), group);
    settable_ = AddCheck(QCoreApplication::translate("Pages", "设定"), group);
    grid->addWidget(signed_, 1, 1);
    grid->addWidget(settable_, 1, 2);
    connect(mode_, &CModeRadios::edited, this, [this](const QObject* control) { Edited(control); });
    return group;
}

QWidget* CDynamicPage::BuildStateTable() {
    auto* group = new QGroupBox(QCoreApplication::translate("Pages", "显示文本"), this);
    auto* layout = new QVBoxLayout(group);
    // One row per slot, and row r shows slot r + 1: FillStateTable and EditCell both add 1 to the
    // row.
    table_ = new QTableWidget(static_cast<int>(CDynamic::kSlotCount), 2, group);
    table_->setHorizontalHeaderLabels(
        {QCoreApplication::translate("Pages", "数值"), QCoreApplication::translate("Pages", "内容")});
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table_->setColumnWidth(kValueColumn, kValueColumnWidth);
    table_->setColumnWidth(kTextColumn, kTextColumnWidth);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setMinimumHeight(kRowHeight * kVisibleRows);
    layout->addWidget(table_);
    // The only way into a cell, because edit triggers are off.
    connect(table_, &QTableWidget::cellClicked, this, &CDynamicPage::EditCell);

    // Both edits are children of the viewport, which matches the viewport coordinates that
    // visualItemRect returns in EditCell.
    valueEdit_ = new CNumEdit(table_->viewport());
    textEdit_ = new CTextLimitEdit(table_->viewport());
    for (QLineEdit* edit : {static_cast<QLineEdit*>(valueEdit_), static_cast<QLineEdit*>(textEdit_)}) {
        edit->hide();
        // The page filters the edits' events so Escape and focus-out reach eventFilter below.
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::returnPressed, this, &CDynamicPage::CommitCell);
    }
    return group;
}

void CDynamicPage::FillKind(CDynamic& e, const DynamicPageRanges& ranges, const DynamicPageControls& controls,
                            const ProtocolContext& ctx) {
    // The table reads cells and writes entered values through this pointer into the page's copy.
    current_ = &e;
    BindCheck(*doubleSize_, &e.doubleSize);
    BindCheck(*inverse_, &e.inverse);
    BindCheck(*signed_, &e.signedValue);
    BindCheck(*settable_, &e.settable);
    signed_->setEnabled(controls.signedEnabled);
    mode_->Bind(&e.mode);

    // Word-element addressing bound to the copy's station, area, address, sub-address and
    // sub-type; the last two slots are left null.
    address_->Fill(ctx, AddressUse::WordElement,
                   {&e.station, &e.area, &e.address, &e.subAddress, &e.subType, nullptr, nullptr});

    // The box is unbound while its format, sign and range change, and is bound to currentValue
    // only after all three are set.
    valueEdit_->Bind(std::monostate{});
    valueEdit_->SetHex(ranges.stateValueHex, ctx.protocol);
    valueEdit_->SetSigned(ranges.stateValueSigned);
    valueEdit_->SetRange(static_cast<double>(ranges.stateValue.min), static_cast<double>(ranges.stateValue.max));
    valueEdit_->Bind(&e.currentValue);
    textEdit_->BindText(&e.currentText, CDynamic::kMaxEnteredText);
    // Any cell edit left open is hidden without storing, with editing_ cleared, before the table's
    // items are replaced.
    CloseCellEditors();
    FillStateTable();
}

void CDynamicPage::FillStateTable() {
    for (int row = 0; row < table_->rowCount(); ++row) {
        for (int column : {kValueColumn, kTextColumn}) {
            // CellText gives GBK bytes for slot row + 1, so row 0 shows slot 1.
            table_->setItem(row, column, ReadOnlyItem(GbkToQString(current_->CellText(row + 1, column))));
        }
    }
}

void CDynamicPage::EditCell(int row, int column) {
    // Ignores clicks before the first fill and rows outside the table.
    if (!current_ || row < 0 || row >= table_->rowCount()) return;
    // A cell already open is stored first, so moving to another cell keeps what was typed in the
    // earlier one.
    CommitCell();
    // EditableColumn may change the column; per the header, a text cell without a value opens the
    // value instead.
    column = current_->EditableColumn(row + 1, column);
    editing_ = Cell{row, column};
    const QString text = GbkToQString(current_->CellText(row + 1, column));
    QLineEdit* edit = column == kValueColumn ? static_cast<QLineEdit*>(valueEdit_) : textEdit_;
    // The text edit is bound to currentText, which is loaded with the cell's text here so typing
    // starts from it.
    if (column == kTextColumn) current_->currentText = current_->CellText(row + 1, column);
    // Scrolling first makes visualItemRect give the cell's rectangle as it is now shown.
    table_->scrollToItem(table_->item(row, column));
    edit->setGeometry(table_->visualItemRect(table_->item(row, column)));
    edit->setText(text);
    edit->show();
    edit->setFocus();
    edit->selectAll();
}

void CDynamicPage::CommitCell() {
    if (!editing_) return;
    const Cell cell = *editing_;
    // The typed value is read before the edits are hidden; it travels to ApplyRules inside
    // pending_.
    const std::string valueText = valueEdit_->text().toStdString();
    CloseCellEditors();
    // pending_ exists only while Edited runs, so ApplyRules treats just this edit as a cell commit
    // and every later edit gets the usual rules.
    pending_ = PendingCell{{cell.row + 1, cell.column}, valueText};
    // Repeated edits of values fold into one step, of texts into another.
    Edited(cell.column == kValueColumn ? static_cast<QObject*>(valueEdit_) : textEdit_);
    pending_.reset();
}

void CDynamicPage::CloseCellEditors() {
    // Cleared first: hiding an edit ends its editing, which would store the cell again.
    editing_.reset();
    valueEdit_->hide();
    textEdit_->hide();
}

bool CDynamicPage::eventFilter(QObject* watched, QEvent* event) {
    // Only the two floating edits get the special handling; all other events go to the base
    // filter.
    if (watched != valueEdit_ && watched != textEdit_) return CElementPage::eventFilter(watched, event);
    // The table keeps Escape: like Enter (returnPressed) it stores what was typed.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CommitCell();
        // Returning true consumes Escape, so the table and its parents never see it.
        return true;
    }
    // The user leaving the edit stores it; focus moved by the program (a refill) does not.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Tab, click and window changes store the cell, but focus taken by a popup or moved by
        // program code does not.
        if (reason != Qt::OtherFocusReason && reason != Qt::PopupFocusReason) CommitCell();
    }
    return CElementPage::eventFilter(watched, event);
}

PageUpdate CDynamicPage::ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) {
    if (!pending_) return CRulesPage::ApplyRules(element, before, ctx);
    // The pending row is already the 1-based slot number that CommitDynamicCell receives.
    return CommitDynamicCell(Of(element), pending_->cell.row, pending_->cell.column, pending_->valueText, ctx);
}

}  // namespace kelvo::ui
