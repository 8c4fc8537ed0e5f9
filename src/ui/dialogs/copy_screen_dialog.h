#pragma once
#include <QDialog>
#include <cstdint>

namespace kelvo::ui {
class CNumEdit;

// "复制画面": the number of the screen the current screen is copied to.
class CCopyScreenDialog : public QDialog {
    Q_OBJECT
public:
    explicit CCopyScreenDialog(int currentNumber, QWidget* parent = nullptr);

    std::uint16_t number() const { return number_; }
    CNumEdit& numberBox() { return *numberBox_; }

private:
    std::uint16_t number_ = 1;
    CNumEdit* numberBox_;
};

}  // namespace kelvo::ui
