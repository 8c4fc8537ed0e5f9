/*
 * Asks for the number a screen is copied to, prefilled with the next number, with OK kept enabled
 * only as KeepOkWithValidNumbers allows; the caller reads the result through number().
 */
#include "ui/dialogs/copy_screen_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/screen_number_field.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/number_guard.h"

namespace kelvo::ui {

CCopyScreenDialog::CCopyScreenDialog(int currentNumber, QWidget* parent) : QDialog(parent), numberBox_(new CNumEdit) {
    setWindowTitle(QCoreApplication::translate("Dialogs", "复制画面"));
    // 65535 is the largest value number_'s type holds; at that number the box starts on the
    // current number instead of one past it.
    QWidget* number =
        ScreenNumberField(*numberBox_, number_, currentNumber < 65535 ? currentNumber + 1 : currentNumber);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QCoreApplication::translate("Dialogs", "复制%1号画面到:").arg(currentNumber)));
    layout->addWidget(number);
    layout->addWidget(buttons);
    KeepOkWithValidNumbers(*this, *buttons->button(QDialogButtonBox::Ok));
}

}  // namespace kelvo::ui
