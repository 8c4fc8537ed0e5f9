#include "ui/dialogs/alarm_list_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string_view>
#include <vector>

#include "support/gbk.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"
#include "ui/widgets/text_limit_edit.h"

namespace kelvo::ui {
namespace {

constexpr int kCoilColumn = 0;
constexpr int kTextColumn = 1;
// The grid's columns were 1000 and 3000 twips wide: 1440 twips make an inch of 96 pixels.
constexpr int kCoilColumnWidth = 1000 * 96 / 1440;
constexpr int kTextColumnWidth = 3000 * 96 / 1440;
constexpr int kVisibleRows = 15;
constexpr int kNamedVariablesProtocol = 31;

QString ToQt(std::string_view gbk) { return QString::fromStdString(GbkToUtf8(gbk)); }

std::vector<std::string_view> Views(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

QWidget* NumberRow(CNumEdit*& edit, CNumSpinCtrl*& spin) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    edit = new CNumEdit(row);
    spin = new CNumSpinCtrl(row);
    spin->SetBuddy(edit);
    layout->addWidget(edit);
    layout->addWidget(spin);
    return row;
}

QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

CAlarmListDialog::CAlarmListDialog(const CAlarmList& list, ProtocolContext ctx, QWidget* parent)
    : QDialog(parent), list_(list), ctx_(ctx) {
    setWindowTitle(QStringLiteral("报警列表"));
    list_.SaveTexts();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CAlarmListDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAlarmListDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildAddressGroup());
    layout->addWidget(BuildGrid());
    layout->addWidget(buttons);
    RefreshAddressControls();
    RefreshGrid();
}

QWidget* CAlarmListDialog::BuildAddressGroup() {
    auto* group = new QGroupBox(QStringLiteral("报警列表起始线圈"));
    auto* form = new QGridLayout(group);
    area_ = new CBoundIndexCombo;
    subTypeLabel_ = new QLabel(QStringLiteral("子类型:"));
    subType_ = new CBoundIndexCombo;
    form->addWidget(new QLabel(QStringLiteral("局号:")), 0, 0);
    form->addWidget(NumberRow(station_, stationSpin_), 0, 1);
    form->addWidget(new QLabel(QStringLiteral("类型:")), 0, 2);
    form->addWidget(area_, 0, 3);
    form->addWidget(new QLabel(QStringLiteral("地址:")), 1, 0);
    form->addWidget(NumberRow(address_, addressSpin_), 1, 1);
    form->addWidget(new QLabel(QStringLiteral("偏移:")), 1, 2);
    form->addWidget(NumberRow(offset_, offsetSpin_), 1, 3);
    form->addWidget(subTypeLabel_, 2, 0);
    form->addWidget(subType_, 2, 1);
    station_->Bind(&list_.station);
    address_->Bind(&list_.address);
    offset_->Bind(&list_.offset);
    connect(area_, &QComboBox::activated, this, &CAlarmListDialog::OnAreaChosen);
    // The coil numbers in the grid follow the start address.
    connect(address_, &CNumEdit::ValueEdited, this, &CAlarmListDialog::RefreshGrid);
    return group;
}

QWidget* CAlarmListDialog::BuildGrid() {
    grid_ = new QTableWidget(0, 2);
    grid_->setHorizontalHeaderLabels({QStringLiteral("线圈"), QStringLiteral("报警内容")});
    grid_->verticalHeader()->hide();
    grid_->setColumnWidth(kCoilColumn, kCoilColumnWidth);
    grid_->setColumnWidth(kTextColumn, kTextColumnWidth);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setMinimumSize(kCoilColumnWidth + kTextColumnWidth + 24,
                          grid_->horizontalHeader()->sizeHint().height() * (kVisibleRows / 2));
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == kTextColumn && row >= 0) OpenEditor(static_cast<std::size_t>(row));
    });
    textEdit_ = new CTextLimitEdit(grid_->viewport());
    textEdit_->hide();
    textEdit_->installEventFilter(this);
    return grid_;
}

void CAlarmListDialog::RefreshAddressControls() {
    const AlarmFieldRanges ranges = CAlarmList::FieldRanges(ctx_);
    const bool hex = ctx_.profile.hexAddresses != 0;
    stationSpin_->SetHex(hex, ctx_.protocol);
    stationSpin_->SetRange(ranges.stationMin, ranges.stationMax);
    stationSpin_->SetValue(list_.station);
    addressSpin_->SetHex(hex, ctx_.protocol);
    address_->SetOctal(ctx_.profile.octalAddresses != 0);
    addressSpin_->SetRange(ranges.addressMin, ranges.addressMax);
    addressSpin_->SetValue(list_.address);
    offsetSpin_->SetRange(0, ranges.offsetMax);
    offsetSpin_->SetValue(list_.offset);
    const bool offsetEditable = CAlarmList::OffsetEditable(ctx_, list_.areaIndex);
    offset_->setEnabled(offsetEditable && ranges.offsetMax > 0);
    offsetSpin_->setEnabled(offset_->isEnabled());
    const auto areas = Views(ctx_.profile.alarmBitAreas);
    area_->Bind(areas, &list_.areaIndex);
    const bool named = ctx_.protocol == kNamedVariablesProtocol && list_.areaIndex < areas.size();
    const std::vector<std::string>* variables =
        named ? NamedParameterList(ctx_.profile, NamedParameterSet::BitA, areas[list_.areaIndex]) : nullptr;
    subTypeLabel_->setVisible(variables != nullptr);
    subType_->setVisible(variables != nullptr);
    if (variables) subType_->Bind(Views(*variables), &list_.subType);
}

void CAlarmListDialog::OnAreaChosen() {
    CloseEditor();
    // The combo stored the new index already; the limit it brings may drop texts from the end.
    list_.SelectArea(ctx_, list_.areaIndex);
    RefreshAddressControls();
    RefreshGrid();
}

void CAlarmListDialog::RefreshGrid() {
    const std::size_t rows = list_.EditableRows(Limit());
    grid_->setRowCount(static_cast<int>(rows));
    for (std::size_t k = 0; k < rows; ++k) {
        const int row = static_cast<int>(k);
        grid_->setItem(row, kCoilColumn, ReadOnlyItem(QString::number(list_.address + k)));
        grid_->setItem(row, kTextColumn, ReadOnlyItem(k < list_.texts.size() ? ToQt(list_.texts[k]) : QString()));
    }
}

void CAlarmListDialog::OpenEditor(std::size_t row) {
    CommitEditor();
    if (row >= list_.EditableRows(Limit())) return;
    editRow_ = row;
    editText_ = row < list_.texts.size() ? list_.texts[row] : std::string();
    textEdit_->BindText(&editText_, CAlarmList::kMaxTextBytes);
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
    CommitEditor();
    QDialog::accept();
}

void CAlarmListDialog::reject() {
    CloseEditor();
    list_.RestoreSavedTexts();
    RefreshGrid();
    QDialog::reject();
}

}  // namespace kelvo::ui
