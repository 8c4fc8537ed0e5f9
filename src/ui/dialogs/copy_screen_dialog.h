#pragma once
#include <QDialog>
#include <cstdint>

class QSpinBox;

namespace kelvo::ui {

// "复制画面": the number of the screen the current screen is copied to.
class CCopyScreenDialog : public QDialog {
    Q_OBJECT
public:
    explicit CCopyScreenDialog(int currentNumber, QWidget* parent = nullptr);

    std::uint16_t number() const;
    QSpinBox& numberBox() { return *number_; }

private:
    QSpinBox* number_;
};

}  // namespace kelvo::ui
