/*
 * Implements the two value-mode radio buttons: a button group keeps them exclusive, and a click
 * writes mode 0 or 1 to the bound field.
 */
#include "ui/pages/mode_radios.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>

namespace kelvo::ui {

CModeRadios::CModeRadios(QWidget* parent)
    : QWidget(parent),
      hex_(new QRadioButton(QStringLiteral("HEX/BCD"), this)),
      decimal_(new QRadioButton(QCoreApplication::translate("Pages", "十进制"), this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(hex_);
    row->addWidget(decimal_);
    auto* pair = new QButtonGroup(this);
    // The group ids 0 and 1 are the same values Clicked writes to the mode.
    pair->addButton(hex_, 0);
    pair->addButton(decimal_, 1);
    // clicked comes from the user only.
    connect(hex_, &QRadioButton::clicked, this, [this] { Clicked(hex_, 0); });
    connect(decimal_, &QRadioButton::clicked, this, [this] { Clicked(decimal_, 1); });
}

void CModeRadios::Bind(std::uint8_t* mode) {
    mode_ = mode;
    // Any non-zero mode checks the decimal button. Binding only shows the mode and writes nothing
    // back.
    if (mode_) (*mode_ == 0 ? hex_ : decimal_)->setChecked(true);
}

void CModeRadios::Clicked(QRadioButton* button, std::uint8_t mode) {
    // While unbound, a click changes nothing and emits nothing.
    if (!mode_) return;
    *mode_ = mode;
    emit edited(button);
}

}  // namespace kelvo::ui
