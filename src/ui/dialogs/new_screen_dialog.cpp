#include "ui/dialogs/new_screen_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "project/screen_commands.h"
#include "support/prompter.h"

namespace kelvo::ui {

CNewScreenDialog::CNewScreenDialog(int presetNumber, std::function<bool(int)> exists, Prompter& prompter,
                                   QWidget* parent)
    : QDialog(parent),
      exists_(std::move(exists)),
      prompter_(prompter),
      number_(new QSpinBox),
      description_(new QLineEdit) {
    setWindowTitle(QStringLiteral("新建画面"));
    number_->setRange(1, 65535);
    number_->setValue(presetNumber);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("画面号:"), number_);
    form->addRow(QStringLiteral("画面描述:"), description_);
    form->addRow(buttons);
}

std::uint16_t CNewScreenDialog::number() const { return static_cast<std::uint16_t>(number_->value()); }

QString CNewScreenDialog::description() const { return description_->text(); }

void CNewScreenDialog::accept() {
    if (exists_(number_->value())) {
        prompter_.Message(screen_commands::WithNumber(screen_commands::kScreenExists, number_->value()),
                          screen_commands::kScreenExistsCaption, MessageIcon::Warning);
        return;
    }
    QDialog::accept();
}

}  // namespace kelvo::ui
