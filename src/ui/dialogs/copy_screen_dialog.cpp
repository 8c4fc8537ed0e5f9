#include "ui/dialogs/copy_screen_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kelvo::ui {

CCopyScreenDialog::CCopyScreenDialog(int currentNumber, QWidget* parent) : QDialog(parent), number_(new QSpinBox) {
    setWindowTitle(QStringLiteral("复制画面"));
    number_->setRange(1, 65535);
    number_->setValue(currentNumber < 65535 ? currentNumber + 1 : currentNumber);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("复制%1号画面到:").arg(currentNumber)));
    layout->addWidget(number_);
    layout->addWidget(buttons);
}

std::uint16_t CCopyScreenDialog::number() const { return static_cast<std::uint16_t>(number_->value()); }

}  // namespace kelvo::ui
