/*
 * Builds the download-port choice: an entry list with the virtual panel first, the detected ports
 * after it and, when the remembered path is not among them, that path marked as not connected at
 * the end. texts_ holds each entry's shown text at the same index, so Chosen maps the combo's text
 * back to an entry's path, or takes typed text as the path itself. The fast box is enabled only
 * while the current choice is the virtual panel.
 */
#include "ui/dialogs/com_port_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kelvo::ui {
namespace {

QString EntryText(const SerialPortInfo& port) {
    // The virtual panel is remembered by its Chinese name and shown in the editor's language.
    if (port.path == DownloadPort::kVirtualPanel) return QCoreApplication::translate("Dialogs", "虚拟面板");
    const QString path = QString::fromStdString(port.path);
    if (port.description.empty()) return path;
    // A port with a description shows as its path followed by the description in parentheses;
    // without one, only the path.
    return path + QStringLiteral(" (") + QString::fromStdString(port.description) + QStringLiteral(")");
}

}  // namespace

CComPortDialog::CComPortDialog(std::vector<SerialPortInfo> ports, const DownloadPort& current, QWidget* parent)
    : QDialog(parent),
      combo_(new QComboBox(this)),
      fast_(new QCheckBox(QCoreApplication::translate("Dialogs", "快速"), this)) {
    setWindowTitle(QCoreApplication::translate("Dialogs", "选择通信口"));
    combo_->setObjectName("portCombo");
    fast_->setObjectName("fastCheck");

    entries_.push_back({std::string(DownloadPort::kVirtualPanel), {}});
    entries_.insert(entries_.end(), ports.begin(), ports.end());
    for (const auto& entry : entries_) texts_.push_back(EntryText(entry));
    // A remembered port that is unplugged now stays the choice, so nothing switches silently.
    const bool listed = std::any_of(entries_.begin(), entries_.end(),
                                    [&](const SerialPortInfo& entry) { return entry.path == current.path; });
    if (!listed) {
        entries_.push_back({current.path, {}});
        texts_.push_back(QString::fromStdString(current.path) + QLatin1Char(' ') +
                         QCoreApplication::translate("Dialogs", kMissingMark.data()));
    }
    for (const QString& text : texts_) combo_->addItem(text);
    // A path the list does not hold may be typed in.
    combo_->setEditable(true);
    // NoInsert keeps typed text out of the list, so the combo's items stay index-aligned with
    // entries_ and texts_.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    const std::size_t selected = SelectPortIndex(entries_, current.path);
    // npos means no entry matched; index 0, the virtual panel, is selected instead.
    combo_->setCurrentIndex(selected == std::string::npos ? 0 : static_cast<int>(selected));
    fast_->setChecked(current.fast);
    // The pace matters only to the virtual panel; a real line has its own.
    const auto updateFast = [this] { fast_->setEnabled(Chosen().IsVirtual()); };
    connect(combo_, &QComboBox::currentTextChanged, this, updateFast);
    updateFast();

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QCoreApplication::translate("Dialogs", "通信口:"), this));
    row->addWidget(combo_, 1);
    row->addWidget(fast_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("Dialogs", "确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("Dialogs", "取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QCoreApplication::translate("Dialogs", "选择计算机的通信口用于下载画面数据..."), this));
    layout->addLayout(row);
    layout->addWidget(buttons);
}

DownloadPort CComPortDialog::Chosen() const {
    DownloadPort port;
    const QString shown = combo_->currentText().trimmed();
    // An exact match on the trimmed shown text picks the entry at the same index.
    const auto entry = std::find(texts_.begin(), texts_.end(), shown);
    if (entry != texts_.end()) {
        port.path = entries_[static_cast<std::size_t>(entry - texts_.begin())].path;
    } else if (!shown.isEmpty()) {
        port.path = shown.toStdString();
    }
    port.fast = fast_->isChecked();
    return port;
}

}  // namespace kelvo::ui
