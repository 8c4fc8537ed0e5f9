/*
 * Shows the simulation's memory as a two-column table, one row per cell, and writes user edits
 * back. A cell of zero bytes is a bit shown as a checkbox; wider cells hold an editable number.
 * keys_ keeps each row's key in insertion order. Refresh reloads every value with refreshing_ set
 * so its own item changes are not taken as edits, and TakeEdit writes a change, refreshes and
 * emits memoryChanged.
 */
#include "ui/download/panel_memory_table.h"

#include <QCoreApplication>
#include <QHeaderView>

#include "ui/widgets/gbk_qstring.h"

namespace kelvo::ui {
namespace {

constexpr int kNameColumn = 0;
constexpr int kValueColumn = 1;

// A typed value: decimal (with a sign) or hex after "0x".
std::optional<std::int64_t> ParseValue(const QString& text) {
    bool ok = false;
    const QString t = text.trimmed();
    const qlonglong v =
        t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) ? t.mid(2).toLongLong(&ok, 16) : t.toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

CPanelMemoryTable::CPanelMemoryTable(CPanelSimulation& sim, const CMemoryNames& names, QWidget* parent)
    : QTableWidget(parent), sim_(sim) {
    setObjectName(QStringLiteral("memoryTable"));
    setColumnCount(2);
    setHorizontalHeaderLabels(
        {QCoreApplication::translate("Download", "地址"), QCoreApplication::translate("Download", "值")});
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    // Row order follows the order in which cells() yields the cells, and keys_ keeps that order.
    for (const auto& [key, cell] : sim.memory().cells()) {
        const int row = rowCount();
        insertRow(row);
        keys_.push_back(key);
        auto* name = new QTableWidgetItem(GbkToQString(names.Name(key)));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, kNameColumn, name);
        auto* value = new QTableWidgetItem;
        // A bit can only be ticked; its row has no editable text.
        value->setFlags(cell.bytes == 0 ? (Qt::ItemIsEnabled | Qt::ItemIsUserCheckable)
                                        : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
        setItem(row, kValueColumn, value);
    }
    Refresh();
    connect(this, &QTableWidget::itemChanged, this, &CPanelMemoryTable::TakeEdit);
}

void CPanelMemoryTable::Refresh() {
    refreshing_ = true;
    for (int row = 0; row < rowCount(); ++row) {
        const PlcKey& key = keys_[static_cast<std::size_t>(row)];
        const std::uint32_t v = sim_.memory().Read(key);
        QTableWidgetItem* value = item(row, kValueColumn);
        if (sim_.memory().cells().at(key).bytes == 0) {
            value->setCheckState(v != 0 ? Qt::Checked : Qt::Unchecked);
        } else if (value->text() != QString::number(v)) {
            value->setText(QString::number(v));
        }
    }
    refreshing_ = false;
}

int CPanelMemoryTable::RowOf(const QString& name) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, kNameColumn)->text() == name) return row;
    }
    return -1;
}

// A typed value that does not fit the location is put back as it was.
void CPanelMemoryTable::TakeEdit(QTableWidgetItem* changed) {
    // Changes made by Refresh itself, and any change outside the value column, are ignored.
    if (refreshing_ || changed->column() != kValueColumn) return;
    const PlcKey& key = keys_[static_cast<std::size_t>(changed->row())];
    const std::uint8_t bytes = sim_.memory().cells().at(key).bytes;
    if (bytes == 0) {
        sim_.Write(key, changed->checkState() == Qt::Checked ? 1 : 0);
    } else {
        const auto v = ParseValue(changed->text());
        const std::int64_t high = WidthMask(bytes);
        // The range runs from minus half the mask minus one to the mask: if WidthMask(2) is 65535,
        // values from -32768 to 65535 are written, a negative one stored in its two's complement
        // form, and anything else is dropped.
        if (v && *v >= -(high / 2) - 1 && *v <= high) sim_.Write(key, static_cast<std::uint32_t>(*v));
    }
    // Refreshing after a dropped value puts the stored value back in the cell.
    Refresh();
    emit memoryChanged();
}

}  // namespace kelvo::ui
