#pragma once
#include <QWidget>
#include <cstdint>

class QRadioButton;

namespace kelvo::ui {

// The value mode of the pages that show numbers: "HEX/BCD" (mode 0) or "十进制" (any other). A
// click writes the bound mode and reports the button as the edited control.
class CModeRadios : public QWidget {
    Q_OBJECT
public:
    explicit CModeRadios(QWidget* parent = nullptr);

    // Binds the copy's mode field and shows it; null unbinds.
    void Bind(std::uint8_t* mode);

    QRadioButton& hexButton() { return *hex_; }
    QRadioButton& decimalButton() { return *decimal_; }

signals:
    void edited(const QObject* control);

private:
    void Clicked(QRadioButton* button, std::uint8_t mode);

    QRadioButton* hex_;
    QRadioButton* decimal_;
    std::uint8_t* mode_ = nullptr;
};

}  // namespace kelvo::ui
