#pragma once
#include <QWidget>
#include <optional>

#include "sim/panel_key.h"

class QKeyEvent;
class QPushButton;

namespace kelvo::ui {

// The panel's 20 keys as buttons, in the panel's rows; each reports its press and release.
class CPanelKeypad : public QWidget {
    Q_OBJECT
public:
    explicit CPanelKeypad(QWidget* parent = nullptr);

    QPushButton& button(PanelKey key) { return *buttons_[static_cast<std::size_t>(key)]; }

    // The panel key a key of the computer stands for (documented in the tooltip).
    static std::optional<PanelKey> KeyOf(const QKeyEvent& event);
    static QString KeyboardHelp();

signals:
    void keyPressed(kelvo::PanelKey key);
    void keyReleased(kelvo::PanelKey key);

private:
    std::array<QPushButton*, kPanelKeyCount> buttons_{};
};

}  // namespace kelvo::ui
