#pragma once
#include <QDialog>
#include <cstddef>
#include <optional>
#include <string>

#include "elements/alarm_list.h"
#include "protocols/protocol_context.h"

class QTableWidget;

namespace kelvo::ui {
class CAddressControls;
class CBoundIndexCombo;
class CNumEdit;
class CTextLimitEdit;

// "报警列表": the starting coil of the alarm list and one text per coil. Works on a copy of the
// project's list; after OK, list() holds the edited one for the caller to store as one step.
class CAlarmListDialog : public QDialog {
    Q_OBJECT
public:
    CAlarmListDialog(const CAlarmList& list, ProtocolContext ctx, QWidget* parent = nullptr);

    const CAlarmList& list() const { return list_; }

    QTableWidget& grid() { return *grid_; }
    CTextLimitEdit& textEdit() { return *textEdit_; }
    CAddressControls& addressControls() { return *address_; }
    // The text row the edit box is over, if it is open.
    std::optional<std::size_t> editRow() const { return editRow_; }
    // Opens the edit box over text row `row` (0-based), as a click on its cell does.
    void OpenEditor(std::size_t row);

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildAddressGroup();
    QWidget* BuildGrid();
    void OnAddressEdited(const QObject* control);
    void RefreshAddressControls();
    void RefreshGrid();
    void PlaceEditor();
    // Stores the edit box's text into its row and closes the box.
    void CommitEditor();
    void CloseEditor();
    void EnterPressed();
    std::size_t Limit() const { return list_.TextLimit(ctx_); }

    CAlarmList list_;
    ProtocolContext ctx_;
    CAddressControls* address_ = nullptr;
    QTableWidget* grid_ = nullptr;
    CTextLimitEdit* textEdit_ = nullptr;
    std::string editText_;  // GBK, bound to the edit box
    std::optional<std::size_t> editRow_;
};

}  // namespace kelvo::ui
