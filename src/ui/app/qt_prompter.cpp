/*
 * Shows the core's messages and questions as modal Qt message boxes parented to the prompter's
 * widget. Message and Fail show a single OK box. Question and QuestionWithDefault both go through
 * Ask, which turns the requested button set into Qt buttons, runs the box and maps the pressed
 * button back to an Answer. Every box takes AppCaption rather than the caller's caption, passes
 * its text through CoreText and gets its button captions from ChineseButtonTexts.
 */
#include "ui/app/qt_prompter.h"

#include <QMessageBox>

#include "ui/app/standard_buttons.h"
#include "ui/widgets/core_text.h"
#include "ui/widgets/message_texts.h"

namespace kelvo::ui {
namespace {

// Maps the core's icon kinds to Qt's; the trailing return covers a value outside the four cases.
QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ButtonOf(Answer answer) {
    switch (answer) {
        case Answer::Ok: return QMessageBox::Ok;
        case Answer::Cancel: return QMessageBox::Cancel;
        case Answer::Yes: return QMessageBox::Yes;
        case Answer::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

}  // namespace

// Every box carries the editor's one caption; the texts say what the core's captions named. The
// core's texts are shown in the editor's language.
void QtPrompter::Message(std::string_view text, std::string_view, MessageIcon icon) {
    QMessageBox box(IconOf(icon), AppCaption(), CoreText(text), QMessageBox::Ok, parent_);
    ChineseButtonTexts(box);
    box.exec();
}

void QtPrompter::Fail(const Failure& failure, std::string_view) {
    // The failure's own text from ChineseText is shown, so the passed text is ignored just like
    // the caption.
    Message(ChineseText(failure).toStdString(), "", MessageIcon::Error);
}

Answer QtPrompter::Question(std::string_view text, std::string_view caption, QuestionButtons buttons) {
    return Ask(text, caption, buttons, std::nullopt);
}

Answer QtPrompter::QuestionWithDefault(std::string_view text, std::string_view caption, QuestionButtons buttons,
                                       Answer defaultAnswer) {
    return Ask(text, caption, buttons, defaultAnswer);
}

// A default answer whose button is not in the set is ignored: Ok asked for with YesNo leaves the
// box to choose.
Answer QtPrompter::Ask(std::string_view text, std::string_view, QuestionButtons buttons,
                       std::optional<Answer> defaultAnswer) {
    // Any QuestionButtons value other than the two tested below keeps OK and Cancel.
    QMessageBox::StandardButtons standard = QMessageBox::Ok | QMessageBox::Cancel;
    if (buttons == QuestionButtons::YesNoCancel) standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    if (buttons == QuestionButtons::YesNo) standard = QMessageBox::Yes | QMessageBox::No;
    QMessageBox box(QMessageBox::Question, AppCaption(), CoreText(text), standard, parent_);
    ChineseButtonTexts(box);
    // Without a choice the box picks its own default (the first accepting button).
    if (defaultAnswer && (standard & ButtonOf(*defaultAnswer))) box.setDefaultButton(ButtonOf(*defaultAnswer));
    // Any result other than Yes, No or Ok, Cancel included, becomes Answer::Cancel.
    switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Ok: return Answer::Ok;
        default: return Answer::Cancel;
    }
}

}  // namespace kelvo::ui
