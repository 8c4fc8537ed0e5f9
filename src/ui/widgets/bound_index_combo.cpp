/*
 * Implements a combo box that writes the user's chosen row into one bound byte. Bind refills the
 * list, then clamps and selects the byte. OnActivated stores later user choices and sets the
 * changed flag.
 */
#include "ui/widgets/bound_index_combo.h"

#include <algorithm>

namespace kelvo::ui {

CBoundIndexCombo::CBoundIndexCombo(QWidget* parent) : QComboBox(parent) {
    // Only the user's choice arrives here; setCurrentIndex does not emit activated.
    connect(this, &QComboBox::activated, this, &CBoundIndexCombo::OnActivated);
}

void CBoundIndexCombo::Bind(std::span<const std::string_view> entries, std::uint8_t* index) {
    bound_ = nullptr;
    clear();
    for (std::string_view entry : entries) {
        addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    bound_ = index;
    if (!bound_ || entries.empty()) return;
    *bound_ = static_cast<std::uint8_t>(std::min<std::size_t>(*bound_, entries.size() - 1));
    setCurrentIndex(*bound_);
}

void CBoundIndexCombo::OnActivated(int index) {
    // A negative index is ignored.
    if (!bound_ || index < 0) return;
    *bound_ = static_cast<std::uint8_t>(index);
    changed_ = true;
}

}  // namespace kelvo::ui
