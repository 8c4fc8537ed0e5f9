/*
 * A test prompter that records every message and question in order, and answers questions from a
 * queue of scripted answers.
 */
#include "support/prompter.h"

namespace kelvo {

void RecordingPrompter::Message(std::string_view text, std::string_view caption, MessageIcon icon) {
    prompts_.push_back({std::string(text), std::string(caption), icon, false});
}

Answer RecordingPrompter::Question(std::string_view text, std::string_view caption, QuestionButtons) {
    prompts_.push_back({std::string(text), std::string(caption), MessageIcon::Question, true});
    // Once the scripted answers run out, every further question gets Cancel; the buttons offered
    // are ignored.
    if (answers_.empty()) return Answer::Cancel;
    Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::vector<std::string> RecordingPrompter::Texts() const {
    std::vector<std::string> out;
    for (const auto& p : prompts_) out.push_back(p.text);
    return out;
}

}  // namespace kelvo
