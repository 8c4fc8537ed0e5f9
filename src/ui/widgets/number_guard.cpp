#include "ui/widgets/number_guard.h"

#include <QAbstractButton>
#include <QPointer>

#include "ui/widgets/num_edit.h"

namespace kelvo::ui {

namespace {

bool AllShownNumbersValid(const QWidget& dialog) {
    const auto boxes = dialog.findChildren<CNumEdit*>();
    for (const CNumEdit* box : boxes) {
        // A hidden or disabled box takes no input; a box not yet filled has nothing to confirm.
        if (!box->isVisibleTo(&dialog) || !box->isEnabled() || !box->HasValue()) continue;
        if (box->Validate() != kelvo::NumValidity::Valid) return false;
    }
    return true;
}

}  // namespace

void KeepOkWithValidNumbers(QWidget& dialog, QAbstractButton& ok) {
    QPointer<QAbstractButton> button(&ok);
    const auto update = [&dialog, button] {
        if (button) button->setEnabled(AllShownNumbersValid(dialog));
    };
    for (CNumEdit* box : dialog.findChildren<CNumEdit*>()) {
        QObject::connect(box, &QLineEdit::textChanged, &ok, update);
    }
    update();
}

}  // namespace kelvo::ui
