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
// preselected, the first entry when it is gone.
class CComPortDialog : public QDialog {
    Q_OBJECT
public:
    CComPortDialog(std::vector<SerialPortInfo> ports, const DownloadPort& current, QWidget* parent = nullptr);

    // The entry selected now.
    DownloadPort Chosen() const;
    QComboBox& portCombo() { return *combo_; }
    QCheckBox& fastCheck() { return *fast_; }

private:
    std::vector<SerialPortInfo> entries_;  // entry 0 is the virtual panel
    QComboBox* combo_;
    QCheckBox* fast_;
};

}  // namespace kelvo::ui
