#pragma once
#include <string>
#include <string_view>

#include "support/failure.h"

namespace kelvo {

enum class MessageIcon { Information, Warning, Error, Question };
enum class QuestionButtons { OkCancel, YesNoCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

// How core code talks to the user: the editor shows message boxes, the CLI writes to the
// terminal, tests record. Texts are UTF-8.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual void Message(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
    virtual Answer Question(std::string_view text, std::string_view caption, QuestionButtons buttons) = 0;
    // The same with `defaultAnswer` on the button that Enter presses, for questions whose hasty
    // answer would lose work. Prompters without buttons answer as Question does.
    virtual Answer QuestionWithDefault(std::string_view text, std::string_view caption, QuestionButtons buttons,
                                       Answer defaultAnswer) {
        (void)defaultAnswer;
        return Question(text, caption, buttons);
    }
    // A failure of the core: `text` is its English text, which prompters without a table of
    // their own show; the editor shows the failure's Chinese text instead.
    virtual void Fail(const Failure& failure, std::string_view text) {
        (void)failure;
        Message(text, "", MessageIcon::Error);
    }
};

}  // namespace kelvo
