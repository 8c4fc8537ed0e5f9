#pragma once
#include <QDialog>
#include <cstdint>
#include <functional>

class QLineEdit;
class QSpinBox;

namespace kelvo {
class Prompter;
}

namespace kelvo::ui {

// "新建画面": the new screen's number and description. OK with the number of an existing
// screen says so and keeps the dialog open.
class CNewScreenDialog : public QDialog {
    Q_OBJECT
public:
    CNewScreenDialog(int presetNumber, std::function<bool(int)> exists, Prompter& prompter, QWidget* parent = nullptr);

    std::uint16_t number() const;
    QString description() const;
    QSpinBox& numberBox() { return *number_; }
    QLineEdit& descriptionEdit() { return *description_; }

    void accept() override;

private:
    std::function<bool(int)> exists_;
    Prompter& prompter_;
    QSpinBox* number_;
    QLineEdit* description_;
};

}  // namespace kelvo::ui
