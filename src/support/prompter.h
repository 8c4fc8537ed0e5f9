#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

enum class MessageIcon { Information, Warning, Error, Question };
enum class QuestionButtons { OkCancel, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// How core code talks to the user: the editor shows message boxes, the CLI writes to the
// terminal, tests record. Texts are UTF-8.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual void Message(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
    virtual Answer Question(std::string_view text, std::string_view caption, QuestionButtons buttons) = 0;
};

// Records every prompt and answers questions from a queue (Cancel when it runs dry).
class RecordingPrompter : public Prompter {
public:
    struct Prompt {
        std::string text;
        std::string caption;
        MessageIcon icon = MessageIcon::Information;
        bool question = false;
    };

    void Message(std::string_view text, std::string_view caption, MessageIcon icon) override;
    Answer Question(std::string_view text, std::string_view caption, QuestionButtons buttons) override;

    void QueueAnswer(Answer a) { answers_.push_back(a); }
    const std::vector<Prompt>& prompts() const { return prompts_; }
    // The texts alone, in order; what most tests compare.
    std::vector<std::string> Texts() const;

private:
    std::vector<Prompt> prompts_;
    std::deque<Answer> answers_;
};

}  // namespace kelvo
