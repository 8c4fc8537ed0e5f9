/*
 * Declares the Prompter that shows the core's messages and questions as Qt message boxes. The
 * boxes are parented to parent_, which can be given at construction or set later with setParent.
 */
#pragma once
#include <optional>

#include "support/prompter.h"

class QWidget;

namespace kelvo::ui {

// The core's questions and messages as message boxes.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void Message(std::string_view text, std::string_view caption, MessageIcon icon) override;
    Answer Question(std::string_view text, std::string_view caption, QuestionButtons buttons) override;
    Answer QuestionWithDefault(std::string_view text, std::string_view caption, QuestionButtons buttons,
                               Answer defaultAnswer) override;
    // The failure's Chinese text.
    void Fail(const Failure& failure, std::string_view text) override;

private:
    // Shared body of both question calls; an empty default lets the box choose its own.
    Answer Ask(std::string_view text, std::string_view caption, QuestionButtons buttons,
               std::optional<Answer> defaultAnswer);

    // Not owned by the prompter; may be null, which gives boxes with no parent.
    QWidget* parent_;
};

}  // namespace kelvo::ui
