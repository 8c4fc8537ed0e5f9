#pragma once
#include <QTableWidget>
#include <vector>

#include "sim/memory_names.h"
#include "sim/panel_simulation.h"

namespace kelvo::ui {

// The simulated PLC's memory: one row per location the image uses, named as the project names
// it; a register's value is typed, a bit is ticked. Every change goes to the simulation at once.
class CPanelMemoryTable : public QTableWidget {
    Q_OBJECT
public:
    CPanelMemoryTable(CPanelSimulation& sim, const CMemoryNames& names, QWidget* parent = nullptr);

    // Shows the memory's current values.
    void Refresh();
    // The row of a location by its name ("4x 100"); -1 when none.
    int RowOf(const QString& name) const;

signals:
    void memoryChanged();

private:
    void TakeEdit(QTableWidgetItem* item);

    CPanelSimulation& sim_;
    std::vector<PlcKey> keys_;  // by row
    bool refreshing_ = false;
};

}  // namespace kelvo::ui
