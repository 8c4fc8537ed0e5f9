/*
 * Edits a copy of an alarm list: address controls set the starting coil, and a two-column table
 * shows one coil number and one GBK text per editable row. The table itself never edits; a click
 * on a text cell lays one line edit over that cell, bound to editText_, and CommitEditor writes
 * the text back through StoreText under the protocol's limit. Texts are saved when the dialog
 * opens so Cancel or Escape can put them back, and OK commits any open edit before accepting.
 */
#include "ui/dialogs/alarm_list_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string_view>
#include <vector>

#include "support/gbk.h"
#include "ui/widgets/address_controls.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/gbk_qstring.h"
#include "ui/widgets/text_limit_edit.h"

namespace kelvo::ui {
namespace {

constexpr int kCoilColumn = 0;
constexpr int kTextColumn = 1;
// The grid's columns were 1000 and 3000 twips wide: 1440 twips make an inch of 96 pixels.
constexpr int kCoilColumnWidth = 1000 * 96 / 1440;
constexpr int kTextColumnWidth = 3000 * 96 / 1440;
constexpr int kVisibleRows = 15;

QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // No editable flag: a text changes only through the edit box laid over its cell.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

CAlarmListDialog::CAlarmListDialog(const CAlarmList& list, ProtocolContext ctx, QWidget* parent)
    : QDialog(parent), list_(list), ctx_(ctx) {
    setWindowTitle(QCoreApplication::translate("Dialogs", "报警列表"));
    // Saved before any edit so reject can bring the texts back.
    list_.SaveTexts();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("Dialogs", "确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("Dialogs", "取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CAlarmListDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAlarmListDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildAddressGroup());
    layout->addWidget(BuildGrid());
    layout->addWidget(buttons);
    // The address controls are filled first; RefreshGrid reads list_.address for the coil numbers.
    RefreshAddressControls();
    RefreshGrid();
}

QWidget* CAlarmListDialog::BuildAddressGroup() {
    auto* group = new QGroupBox(QCoreApplication::translate("Dialogs", "报警列表起始线圈"));
    auto* layout = new QVBoxLayout(group);
    address_ = new CAddressControls(group);
    layout->addWidget(address_);
    connect(address_, &CAddressControls::edited, this, &CAlarmListDialog::OnAddressEdited);
    return group;
}

QWidget* CAlarmListDialog::BuildGrid() {
    grid_ = new QTableWidget(0, 2);
    grid_->setHorizontalHeaderLabels(
        {QCoreApplication::translate("Dialogs", "线圈"), QCoreApplication::translate("Dialogs", "报警内容")});
    grid_->verticalHeader()->hide();
    grid_->setColumnWidth(kCoilColumn, kCoilColumnWidth);
    grid_->setColumnWidth(kTextColumn, kTextColumnWidth);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // kVisibleRows / 2 is integer division, so the minimum height is seven header heights; the
    // width adds 24 pixels to the two columns.
    grid_->setMinimumSize(kCoilColumnWidth + kTextColumnWidth + 24,
                          grid_->horizontalHeader()->sizeHint().height() * (kVisibleRows / 2));
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == kTextColumn && row >= 0) OpenEditor(static_cast<std::size_t>(row));
    });
    // A child of the viewport, so the rectangle visualRect returns places it directly over the
    // cell.
    textEdit_ = new CTextLimitEdit(grid_->viewport());
    textEdit_->hide();
    // The dialog sees the box's key presses and focus loss in eventFilter.
    textEdit_->installEventFilter(this);
    return grid_;
}

void CAlarmListDialog::RefreshAddressControls() {
    const AlarmFieldRanges ranges = CAlarmList::FieldRanges(ctx_);
    // Pointers into list_ let the controls write edits straight into the copy; the two null slots
    // stay unbound, and the offset ranges from 0 to the protocol's maximum.
    address_->Fill(ctx_, AddressUse::AlarmList,
                   {&list_.station, &list_.areaIndex, &list_.address, nullptr, &list_.subType, nullptr, &list_.offset},
                   {0, ranges.offsetMax});
}

void CAlarmListDialog::OnAddressEdited(const QObject* control) {
    if (control == &address_->areaCombo()) {
        // Closed without storing, because the new area's limit may drop the row the box was over.
        CloseEditor();
        // The combo stored the new index already; the limit it brings may drop texts from the end.
        list_.SelectArea(ctx_, list_.areaIndex);
        RefreshAddressControls();
    }
    // The coil numbers in the grid follow the start address.
    RefreshGrid();
}

void CAlarmListDialog::RefreshGrid() {
    // The editable rows may outnumber the stored texts; rows past the end show empty text.
    const std::size_t rows = list_.EditableRows(Limit());
    grid_->setRowCount(static_cast<int>(rows));
    for (std::size_t k = 0; k < rows; ++k) {
        const int row = static_cast<int>(k);
        // Coil k is the start address plus k: with address 100, row 3 shows 103.
        grid_->setItem(row, kCoilColumn, ReadOnlyItem(QString::number(list_.address + k)));
        grid_->setItem(row, kTextColumn,
                       ReadOnlyItem(k < list_.texts.size() ? GbkToQString(list_.texts[k]) : QString()));
    }
}

void CAlarmListDialog::OpenEditor(std::size_t row) {
    // Any open row is stored first, so moving to another row never loses typed text.
    CommitEditor();
    // Rows at or past the limit are refused and the box stays closed.
    if (row >= list_.EditableRows(Limit())) return;
    editRow_ = row;
    editText_ = row < list_.texts.size() ? list_.texts[row] : std::string();
    textEdit_->BindText(&editText_, CAlarmList::kMaxTextBytes);
    // Scrolled into view before PlaceEditor reads the cell's rectangle, so the box lands over a
    // visible cell.
    grid_->scrollToItem(grid_->item(static_cast<int>(row), kTextColumn));
    PlaceEditor();
    textEdit_->show();
    textEdit_->setFocus();
    textEdit_->selectAll();
}

void CAlarmListDialog::PlaceEditor() {
    if (!editRow_) return;
    const QModelIndex cell = grid_->model()->index(static_cast<int>(*editRow_), kTextColumn);
    textEdit_->setGeometry(grid_->visualRect(cell));
}

void CAlarmListDialog::CommitEditor() {
    if (!editRow_) return;
    const std::size_t row = *editRow_;
    CloseEditor();
    // CloseEditor leaves editText_ intact, so the row saved before closing still gets the typed
    // text.
    list_.StoreText(row, editText_, Limit());
    RefreshGrid();
}

void CAlarmListDialog::CloseEditor() {
    // Cleared first: hiding the box takes its focus, which would store the text a second time.
    editRow_.reset();
    textEdit_->hide();
}

void CAlarmListDialog::EnterPressed() {
    if (!editRow_) return;
    // NextEditRow decides whether Enter moves on; with no next row the box stays open with its
    // text.
    const auto next = CAlarmList::NextEditRow(*editRow_, editText_, Limit());
    if (!next) return;
    CommitEditor();
    OpenEditor(*next);
}

bool CAlarmListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textEdit_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                EnterPressed();
                return true;
            }
            if (key == Qt::Key_Escape) {
                // Escape in the box cancels the whole dialog, not only the edit.
                reject();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && editRow_) {
            CommitEditor();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CAlarmListDialog::accept() {
    // Committed before accepting so list() holds the last typed text.
    CommitEditor();
    QDialog::accept();
}

void CAlarmListDialog::reject() {
    CloseEditor();
    // The texts saved in the constructor replace the edited ones and are shown before the dialog
    // closes.
    list_.RestoreSavedTexts();
    RefreshGrid();
    QDialog::reject();
}

}  // namespace kelvo::ui
