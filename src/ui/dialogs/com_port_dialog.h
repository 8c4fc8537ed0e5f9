#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "serial/port_list.h"

class QCheckBox;
class QComboBox;

namespace kelvo::ui {

// The port a download goes to: a serial port's path, or the built-in virtual panel.
struct DownloadPort {
    static constexpr std::string_view kVirtualPanel = "虚拟面板";  // also the remembered name
    std::string path = std::string(kVirtualPanel);
    bool fast = false;  // the virtual panel answers at once instead of at the line's pace

    bool IsVirtual() const { return path == kVirtualPanel; }
};

// "选择通信口": the virtual panel first, then the serial ports found; the remembered port is
// preselected, and kept in the list marked "(未连接)" when it is not there now. The user may also
// type a device path (a kelvo-panel pseudo-terminal, /dev/ttyUSB0).
class CComPortDialog : public QDialog {
    Q_OBJECT
public:
    CComPortDialog(std::vector<SerialPortInfo> ports, const DownloadPort& current, QWidget* parent = nullptr);

    // The entry selected now, or the path typed.
    DownloadPort Chosen() const;
    // The mark of a remembered port that is not connected now.
    static constexpr std::string_view kMissingMark = QT_TRANSLATE_NOOP("Dialogs", "(未连接)");
    QComboBox& portCombo() { return *combo_; }
    QCheckBox& fastCheck() { return *fast_; }

private:
    std::vector<SerialPortInfo> entries_;  // entry 0 is the virtual panel
    std::vector<QString> texts_;           // what each entry shows
    QComboBox* combo_;
    QCheckBox* fast_;
};

}  // namespace kelvo::ui
