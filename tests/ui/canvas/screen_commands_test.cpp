// New, copy and delete screen through their dialogs and questions; each one undo step.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "elements/element_registry.h"
#include "frame_harness.h"
#include "ui/app/dorva_view.h"
#include "ui/dialogs/copy_screen_dialog.h"
#include "ui/dialogs/new_screen_dialog.h"
#include "ui/pages/property_area.h"
#include "ui/pages/screen_page.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/text_limit_edit.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using kelvo::CommandId;

namespace {

// Runs `answer` on the dialog the next command opens, once it is up.
template <class Dialog>
void AnswerDialog(std::function<void(Dialog&)> answer) {
    // A zero-delay shot runs once the dialog's modal loop is spinning. A QVERIFY failure in the
    // lambda returns only from the lambda; the test still fails.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
    });
}

// A project of screens 1, 3, 5 with one text on each, screen 5 current.
void OpenOneThreeFive(FrameHarness& h) {
    // The project is built in memory and opened through the frame, so each test starts from a file
    // with an empty undo stack.
    CProject p;
    p.ResetForNewProject(3);
    p.screens[0]->description = "one";
    for (std::uint16_t n : {3, 5}) p.AddScreen(n, n == 3 ? "three" : "five");
    for (auto& screen : p.screens) {
        auto text = CreateElement("CChars", 3);
        // Each text's x is four times its screen number (4, 12, 20), so a copied screen shows
        // which source it came from.
        text->x = screen->number * 4;
        screen->elements.push_back(std::move(text));
    }
    h.dir.Write("s.wsw", WriteProject(p));
    QVERIFY(h.frame->OpenFile(h.Path("s.wsw")));
}

// This lists the screen numbers in the project's stored order, which the tests expect to be
// ascending.
std::vector<int> Numbers(FrameHarness& h) {
    std::vector<int> out;
    for (const auto& s : h.project().screens) out.push_back(s->number);
    return out;
}

}  // namespace

class ScreenCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void newScreenRefusesAnExistingNumberAndStaysOpen() {
        FrameHarness h;
        OpenOneThreeFive(h);
        // Screen index 0, numbered 1, becomes current, so the dialog proposes 2.
        h.frame->view().ShowScreen(0);
        const Bytes start = h.ProjectBytes();
        AnswerDialog<ui::CNewScreenDialog>([&h](ui::CNewScreenDialog& d) {
            QCOMPARE(d.numberBox().GetValue(), 2);  // the current screen's number + 1
            d.numberBox().SetValue(3);
            d.accept();
            // A refused number keeps the dialog open with its fields, so the same dialog can be
            // corrected and accepted again.
            QVERIFY(d.isVisible());
            QCOMPARE(h.prompter.Texts().back(), std::string("3号画面已存在"));
            d.numberBox().SetValue(2);
            d.descriptionEdit().setText(QStringLiteral("二"));
            d.accept();
        });
        h.frame->action(CommandId::NewScreen)->trigger();
        QCOMPARE(Numbers(h), (std::vector<int>{1, 2, 3, 5}));
        QCOMPARE(int(h.project().currentScreenIndex), 1);
        // Column 1 of the screen list holds the description.
        QCOMPARE(h.frame->view().screenList().topLevelItem(1)->text(1), QStringLiteral("二"));
        QVERIFY(h.doc().IsModified());
        h.frame->action(CommandId::Undo)->trigger();
        QCOMPARE(h.ProjectBytes(), start);
    }

    void copyToItselfWarnsAndChangesNothing() {
        FrameHarness h;
        OpenOneThreeFive(h);
        const Bytes start = h.ProjectBytes();
        // Screen 5 is current after opening, so 5 copies a screen onto itself.
        AnswerDialog<ui::CCopyScreenDialog>([](ui::CCopyScreenDialog& d) {
            d.numberBox().SetValue(5);
            d.accept();
        });
        h.frame->action(CommandId::CopyScreen)->trigger();
        QCOMPARE(h.prompter.Texts().back(), std::string("复制画面号和当前画面号相同!!!"));
        QCOMPARE(h.ProjectBytes(), start);
        QCOMPARE(h.doc().undoStack().count(), 0);
    }

    void copyToANewNumberInsertsItInOrder() {
        FrameHarness h;
        OpenOneThreeFive(h);
        const Bytes start = h.ProjectBytes();
        // Number 2 lands between 1 and 3, at index 1, and becomes current.
        AnswerDialog<ui::CCopyScreenDialog>([](ui::CCopyScreenDialog& d) {
            d.numberBox().SetValue(2);
            d.accept();
        });
        h.frame->action(CommandId::CopyScreen)->trigger();
        QCOMPARE(Numbers(h), (std::vector<int>{1, 2, 3, 5}));
        QCOMPARE(int(h.project().currentScreenIndex), 1);
        const CMainView& copy = *h.project().screens[1];
        QCOMPARE(copy.description, std::string("five"));
        QCOMPARE(copy.elements.size(), std::size_t{1});
        // An x of 20 is 5 times 4, so the copy carries screen 5's text.
        QCOMPARE(copy.elements.front()->x, 20);
        // Up target 1 is one below the copy's new number 2.
        QCOMPARE(int(copy.upTarget), 1);
        QVERIFY(h.doc().IsModified());
        h.frame->action(CommandId::Undo)->trigger();
        QCOMPARE(h.ProjectBytes(), start);
    }

    void copyOntoAnExistingScreenAsksAndReplaces() {
        FrameHarness h;
        OpenOneThreeFive(h);
        h.frame->view().ShowScreen(0);
        const Bytes start = h.ProjectBytes();
        const auto copyToThree = [&h] {
            AnswerDialog<ui::CCopyScreenDialog>([](ui::CCopyScreenDialog& d) {
                d.numberBox().SetValue(3);
                d.accept();
            });
            h.frame->action(CommandId::CopyScreen)->trigger();
        };
        // With no answer queued, the prompter's question is cancelled.
        copyToThree();  // Cancel to the question
        QCOMPARE(h.prompter.Texts().back(), std::string("3号画面已经存在，要替换吗?"));
        QCOMPARE(h.ProjectBytes(), start);
        h.prompter.QueueAnswer(Answer::Ok);
        copyToThree();
        // Index 1 holds screen 3; its description "one" and x 4 come from source screen 1.
        const CMainView& three = *h.project().screens[1];
        QCOMPARE(int(h.project().currentScreenIndex), 1);
        QCOMPARE(three.description, std::string("one"));
        QCOMPARE(three.elements.size(), std::size_t{1});
        QCOMPARE(three.elements.front()->x, 4);
        // The up and down targets of 2 and 4 sit on either side of the replaced number 3.
        QCOMPARE(int(three.upTarget), 2);
        QCOMPARE(int(three.downTarget), 4);
        h.frame->action(CommandId::Undo)->trigger();
        QCOMPARE(h.ProjectBytes(), start);
    }

    void deleteScreenTable() {
        // current is the screen index shown before deleting; currentAfter is the index expected
        // after it.
        struct Case {
            int current;
            std::vector<int> after;
            int currentAfter;
        };
        // Deleting the last screen (index 2) moves the current index back to 1. Deleting the first
        // or the middle screen keeps the index, which then points at the next screen.
        for (const Case& c : {Case{2, {1, 3}, 1}, Case{0, {3, 5}, 0}, Case{1, {1, 5}, 1}}) {
            FrameHarness h;
            OpenOneThreeFive(h);
            h.frame->view().ShowScreen(c.current);
            const Bytes start = h.ProjectBytes();
            // This trigger has no queued answer, so the question is cancelled and the project
            // stays as it was.
            h.frame->action(CommandId::DeleteScreen)->trigger();  // Cancel
            QCOMPARE(h.ProjectBytes(), start);
            h.prompter.QueueAnswer(Answer::Ok);
            // The Delete key deletes the screen when no element is selected.
            QTest::keyClick(&h.frame->view().screenList(), Qt::Key_Delete);
            QCOMPARE(Numbers(h), c.after);
            QCOMPARE(int(h.project().currentScreenIndex), c.currentAfter);
            h.frame->action(CommandId::Undo)->trigger();
            QCOMPARE(h.ProjectBytes(), start);
        }
    }

    void screenPageEditsAreOneStepAndUpdateTheRow() {
        FrameHarness h;
        OpenOneThreeFive(h);
        const Bytes start = h.ProjectBytes();
        auto& page = h.frame->view().propertyArea().screenPage();
        // Opening the project with nothing selected is expected to show the screen page in the
        // property area.
        QCOMPARE(h.frame->view().propertyArea().currentWidget(), &page);
        QCOMPARE(page.findChild<QGroupBox*>()->title(), QStringLiteral("画面属性"));
        page.descriptionEdit().setFocus();
        // Selecting all first makes the typed text replace "five" rather than add to it.
        page.descriptionEdit().selectAll();
        QTest::keyClicks(&page.descriptionEdit(), QStringLiteral("ab"));
        // Index 2 is screen 5, the current screen; each keystroke writes to it at once.
        QCOMPARE(h.project().screens[2]->description, std::string("ab"));
        QCOMPARE(h.frame->view().screenList().topLevelItem(2)->text(1), QStringLiteral("ab"));
        QCOMPARE(page.descriptionEdit().text(), QStringLiteral("ab"));
        QCOMPARE(h.doc().undoStack().count(), 1);  // typing merges into one step
        page.upEdit().Step(1);
        QCOMPARE(int(h.project().screens[2]->upTarget), 5);
        h.frame->action(CommandId::Undo)->trigger();
        // A single Undo must restore the start bytes, so the up-target step has to join the
        // typing's step.
        QCOMPARE(h.ProjectBytes(), start);
        QCOMPARE(page.descriptionEdit().text(), QStringLiteral("five"));
    }

    void deletingTheOnlyScreenLeavesAFreshScreenOne() {
        FrameHarness h;
        h.plc.answer = PlcChoice{3, {}};
        h.frame->NewProject();
        // The light is pushed straight into the model, without an undo step, just so there is
        // content for the delete to clear.
        h.project().screens[0]->elements.push_back(CreateElement("CLight", 3));
        h.prompter.QueueAnswer(Answer::Ok);
        h.frame->action(CommandId::DeleteScreen)->trigger();
        QCOMPARE(h.prompter.Texts().back(), std::string("确实要删除1号画面吗?"));
        QCOMPARE(Numbers(h), std::vector<int>{1});
        // The screen left behind keeps number 1 but is empty, with up target 0 and down target 2.
        QVERIFY(h.project().screens[0]->elements.empty());
        QCOMPARE(int(h.project().screens[0]->upTarget), 0);
        QCOMPARE(int(h.project().screens[0]->downTarget), 2);
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::ScreenCommandsTest)
#include "screen_commands_test.moc"
