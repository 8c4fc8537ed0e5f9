#pragma once
#include <QDialog>
#include <cstdint>
#include <functional>

#include <string>

namespace kelvo {
class Prompter;
}

namespace kelvo::ui {
class CNumEdit;
class CTextLimitEdit;

// "新建画面": the new screen's number and description. OK with the number of an existing
// screen says so and keeps the dialog open.
class CNewScreenDialog : public QDialog {
    Q_OBJECT
public:
    CNewScreenDialog(int presetNumber, std::function<bool(int)> exists, Prompter& prompter, QWidget* parent = nullptr);

    std::uint16_t number() const { return number_; }
    // GBK, at most a screen description's length.
    const std::string& description() const { return description_; }
    CNumEdit& numberBox() { return *numberBox_; }
    CTextLimitEdit& descriptionEdit() { return *descriptionEdit_; }

    void accept() override;

private:
    std::function<bool(int)> exists_;
    Prompter& prompter_;
    std::uint16_t number_ = 1;
    std::string description_;
    CNumEdit* numberBox_;
    CTextLimitEdit* descriptionEdit_;
};

}  // namespace kelvo::ui
