#pragma once
// The modal "设置Tarvex" dialog: initial screen, password, screen saver, control register,
// PLC station and the panel flags of the project.
//
// Use: the dialog edits a copy; the caller applies settings() after Accepted (EditPanelSettings
// does so as one undo step).
#include <QDialog>
#include <array>
#include <set>

#include "project/panel_settings_rules.h"
#include "project/project.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace kelvo::ui {

class CBoundIndexCombo;
class CNumEdit;
class CNumSpinCtrl;
class CDorvaDoc;

class CPanelSettingsDialog : public QDialog {
    Q_OBJECT

public:
    CPanelSettingsDialog(const kelvo::PanelSettings& settings, int protocol, const kelvo::ProtocolProfile& profile,
                         QWidget* parent = nullptr);

    // The working values (after exec() returned Accepted: what OK confirmed).
    const kelvo::PanelSettings& settings() const { return working_; }

    void accept() override;

private:
    QWidget* BuildParameters();
    QWidget* BuildControl();
    void ShowValues();
    void OnFlagToggled(kelvo::PanelFlag flag, bool on);
    void Refresh();
    void KeepUntouched();

    kelvo::PanelSettings original_;
    kelvo::PanelSettings working_;
    int protocol_;
    kelvo::ProtocolProfile profile_;
    std::vector<std::string_view> areaNames_;

    CNumSpinCtrl* initialScreen_ = nullptr;
    CNumSpinCtrl* password_ = nullptr;
    CBoundIndexCombo* saverDelay_ = nullptr;
    QRadioButton* backlightOff_ = nullptr;
    QRadioButton* showScreen_ = nullptr;
    CNumSpinCtrl* saverScreen_ = nullptr;
    CBoundIndexCombo* area_ = nullptr;
    CNumSpinCtrl* controlRegister_ = nullptr;
    CNumSpinCtrl* station_ = nullptr;
    std::array<QCheckBox*, kelvo::kPanelFlagCount> flags_{};
    std::array<QLabel*, kelvo::kPanelFlagCount> registerLabels_{};
    std::array<QLabel*, kelvo::kPanelFlagCount> directionLabels_{};
    std::set<const CNumSpinCtrl*> edited_;  // boxes the user typed in or stepped
};

// Runs the dialog over the document's project; OK with changed values pushes one undo step.
void EditPanelSettings(CDorvaDoc& doc, QWidget* parent);
}  // namespace kelvo::ui
