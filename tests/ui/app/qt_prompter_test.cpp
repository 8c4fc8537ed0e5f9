/*
 * Qt Test checks of QtPrompter's question boxes. WhenBoxShows runs the ask and calls back once the
 * QMessageBox appears; the callback notes the box's default button and presses Return, and the
 * ask's Answer is returned. Each case then compares the default button and the answer.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "message_box_watch.h"
#include "ui/app/qt_prompter.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// The question box puts the asked-for default on Enter.
class QtPrompterTest : public QObject {
    Q_OBJECT
private:
    struct Seen {
        // Starts as NoButton, so a callback that never ran shows up as a wrong default button.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        Answer answer = Answer::Ok;
    };

    // Asks, and once the box is up notes its default button and presses Enter.
    template <typename Ask>
    static Seen AskAndPressEnter(Ask ask) {
        Seen seen;
        seen.answer = WhenBoxShows(ask, [&](QMessageBox& box) {
            // defaultButton() returns a push button; standardButton maps it back to its
            // StandardButton value for the comparison.
            seen.defaultButton = box.standardButton(box.defaultButton());
            QTest::keyClick(&box, Qt::Key_Return);
        });
        return seen;
    }

private slots:
    // For each button set and asked-for default, the default must be the matching standard button,
    // and Enter must return that answer.
    void enterPressesTheDefaultAnswer() {
        ui::QtPrompter prompter;
        const struct {
            QuestionButtons buttons;
            Answer defaultAnswer;
            QMessageBox::StandardButton button;
        } cases[] = {
            {QuestionButtons::YesNoCancel, Answer::No, QMessageBox::No},
            {QuestionButtons::YesNoCancel, Answer::Cancel, QMessageBox::Cancel},
            {QuestionButtons::YesNo, Answer::No, QMessageBox::No},
            {QuestionButtons::OkCancel, Answer::Cancel, QMessageBox::Cancel},
        };
        for (const auto& c : cases) {
            const Seen seen = AskAndPressEnter(
                [&] { return prompter.QuestionWithDefault("替换?", "Kelvo", c.buttons, c.defaultAnswer); });
            QCOMPARE(seen.defaultButton, c.button);
            QCOMPARE(seen.answer, c.defaultAnswer);
        }
    }

    void withoutADefaultEnterAccepts() {
        ui::QtPrompter prompter;
        // Without an asked-for default, Enter on a Yes/No box must answer Yes.
        const Seen seen = AskAndPressEnter([&] { return prompter.Question("保存?", "Kelvo", QuestionButtons::YesNo); });
        QCOMPARE(seen.answer, Answer::Yes);
    }
};

}  // namespace kelvo::ui_test

// QTEST_MAIN creates the application and runs both private slots.
QTEST_MAIN(kelvo::ui_test::QtPrompterTest)
#include "qt_prompter_test.moc"
