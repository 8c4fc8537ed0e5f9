#pragma once
#include <QComboBox>
#include <cstdint>
#include <span>
#include <string_view>

namespace kelvo::ui {

// A combo box bound to one byte that holds the chosen position in its list. Binding keeps the
// byte inside the list and selects it; a choice of the user stores the new position and sets the
// changed flag, a selection made by the program does neither.
class CBoundIndexCombo : public QComboBox {
    Q_OBJECT

public:
    explicit CBoundIndexCombo(QWidget* parent = nullptr);

    // Fills the list with `entries` (UTF-8) and binds `index`, clamped to the last entry.
    void Bind(std::span<const std::string_view> entries, std::uint8_t* index);

    bool IsChanged() const { return changed_; }
    void ClearChanged() { changed_ = false; }

private:
    void OnActivated(int index);

    std::uint8_t* bound_ = nullptr;
    bool changed_ = false;
};

}  // namespace kelvo::ui
