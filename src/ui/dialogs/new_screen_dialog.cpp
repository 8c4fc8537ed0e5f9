/*
 * Collects a new screen's number and a GBK description bounded by the screen description limit. On
 * OK the exists callback is asked about the number; a taken number brings a warning through the
 * prompter and leaves the dialog open, otherwise the dialog accepts.
 */
#include "ui/dialogs/new_screen_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "project/main_view.h"
#include "project/screen_commands.h"
#include "support/prompter.h"
#include "ui/dialogs/screen_number_field.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/number_guard.h"
#include "ui/widgets/text_limit_edit.h"

namespace kelvo::ui {

CNewScreenDialog::CNewScreenDialog(int presetNumber, std::function<bool(int)> exists, Prompter& prompter,
                                   QWidget* parent)
    : QDialog(parent),
      exists_(std::move(exists)),
      prompter_(prompter),
      numberBox_(new CNumEdit),
      descriptionEdit_(new CTextLimitEdit) {
    setWindowTitle(QCoreApplication::translate("Dialogs", "新建画面"));
    QWidget* number = ScreenNumberField(*numberBox_, number_, presetNumber);
    // The edit writes into description_ directly, so description() is current without reading the
    // widget.
    descriptionEdit_->BindText(&description_, CMainView::kMaxDescriptionBytes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QCoreApplication::translate("Dialogs", "画面号:"), number);
    form->addRow(QCoreApplication::translate("Dialogs", "画面描述:"), descriptionEdit_);
    form->addRow(buttons);
    KeepOkWithValidNumbers(*this, *buttons->button(QDialogButtonBox::Ok));
}

void CNewScreenDialog::accept() {
    // Checked only on OK, so passing through a taken number while typing a free one is not
    // interrupted.
    if (exists_(number_)) {
        prompter_.Message(screen_commands::WithNumber(screen_commands::kScreenExists, number_),
                          screen_commands::kScreenExistsCaption, MessageIcon::Warning);
        return;
    }
    QDialog::accept();
}

}  // namespace kelvo::ui
