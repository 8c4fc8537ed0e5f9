/*
 * Tests a CNumEdit bound to a uint16_t and driven through a CNumSpinCtrl as its arrows. Each test
 * builds a Form, which binds the variable, sets the range and value through the arrows and focuses
 * the box; keys and clicks then go in through QTest. Checks compare the box text with the bound
 * variable, since text that cannot be kept is shown but never stored. Range, step and value are
 * set on the arrows, and the tests read their effect on the box and the variable.
 */
#include "ui/widgets/num_edit.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "ui/widgets/num_spin_ctrl.h"

using namespace kelvo::ui;

using kelvo::NumValidity;

// The numeric box and its arrows as the user types and clicks.
class NumEditTest : public QObject {
    Q_OBJECT

    // A shown, focused box with arrows, bound to `value`.
    struct Form {
        // The window is declared first, so it exists when the edit and the arrows are built with
        // it as parent; it owns both, and they are destroyed with it.
        QWidget window;
        CNumEdit* edit = new CNumEdit(&window);
        CNumSpinCtrl* spin = new CNumSpinCtrl(&window);

        explicit Form(std::uint16_t& value, double minimum, double maximum) {
            auto* layout = new QHBoxLayout(&window);
            layout->addWidget(edit);
            layout->addWidget(spin);
            // The arrows are tied to the box before the range and value are set, so SetRange and
            // SetValue reach the bound box.
            spin->SetBuddy(edit);
            edit->Bind(&value);
            spin->SetRange(minimum, maximum);
            spin->SetValue(value);
            window.show();
            window.activateWindow();
            edit->setFocus();
        }
    };

private slots:
    // "12" is stored as it is typed; "12a" is shown and left selected but not stored. The next
    // key, '5', is dropped and brings back "12" selected, so '7' then replaces the whole text and
    // stores 7.
    void malformedTextBringsBackTheLastValidValueSelected() {
        std::uint16_t value = 0;
        Form form(value, 0, 255);
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.edit->selectAll();
        QTest::keyClicks(form.edit, "12a");
        QCOMPARE(form.edit->text(), QString("12a"));
        QCOMPARE(form.edit->selectedText(), QString("12a"));
        QCOMPARE(value, std::uint16_t{12});
        QTest::keyClick(form.edit, '5');  // finds "12a" and is dropped
        QCOMPARE(form.edit->text(), QString("12"));
        QCOMPARE(form.edit->selectedText(), QString("12"));
        QTest::keyClick(form.edit, '7');
        QCOMPARE(form.edit->text(), QString("7"));
        QCOMPARE(value, std::uint16_t{7});
        QVERIFY(form.edit->IsFocused());
    }

    void outOfRangeAndSpacesNeverReachTheVariable() {
        std::uint16_t value = 0;
        Form form(value, 0, 255);
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.edit->selectAll();
        // The space is dropped, so "3 0" shows as "30". Adding '0' gives 300, outside 0 to 255,
        // which is reported but never stored.
        QTest::keyClicks(form.edit, "3 0");
        QCOMPARE(form.edit->text(), QString("30"));
        QTest::keyClick(form.edit, '0');
        QCOMPARE(form.edit->Validate(), NumValidity::OutOfRange);
        QCOMPARE(value, std::uint16_t{30});
        // Leaving a box it cannot keep shows the variable's value again.
        form.edit->clearFocus();
        QCOMPARE(form.edit->text(), QString("30"));
        QVERIFY(!form.edit->IsFocused());
    }

    void emptiedBoxKeepsTheVariableUntilANumberIsTyped() {
        std::uint16_t value = 40;
        // The minimum is 1 here. Emptying the box is reported as Empty, the variable keeps 40, and
        // leaving the box shows 40 again.
        Form form(value, 1, 255);
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.edit->selectAll();
        QTest::keyClick(form.edit, Qt::Key_Backspace);
        QCOMPARE(form.edit->Validate(), NumValidity::Empty);
        QCOMPARE(value, std::uint16_t{40});
        form.edit->clearFocus();
        QCOMPARE(form.edit->text(), QString("40"));
    }

    // However the user leaves a box, it shows what its variable holds: a text it cannot keep gives
    // way to the stored value at once, with a note that says why.
    void leavingShowsWhatIsStored_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("note");
        // In the password row "9999" is valid and stored as it is typed, and only the fifth 9 goes
        // out of range, so leaving keeps 9999 rather than the first 1234.
        QTest::newRow("screen 0") << 1 << 65535 << 100 << "0" << 100 << "“0”超出范围 1~65535，已恢复为 100";
        QTest::newRow("password 99999") << 0 << 9999 << 1234 << "99999" << 9999
                                        << "“99999”超出范围 0~9999，已恢复为 9999";
        // 'a' leaves malformed text selected, 'b' is dropped, and 'c' replaces the selection, so
        // the note quotes only "c".
        QTest::newRow("abc") << 0 << 255 << 7 << "abc" << 7 << "“c”不是有效的数值，已恢复为 7";
        QTest::newRow("emptied") << 0 << 255 << 7 << "" << 7 << "数值不能为空，已恢复为 7";
        QTest::newRow("valid") << 0 << 255 << 7 << "42" << 42 << "";
    }
    void leavingShowsWhatIsStored() {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, stored);
        QFETCH(QString, typed);
        QFETCH(int, kept);
        QFETCH(QString, note);
        // Every row's stored value fits in uint16_t, so the cast keeps it.
        auto value = static_cast<std::uint16_t>(stored);
        Form form(value, minimum, maximum);
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        QSignalSpy restored(form.edit, &CNumEdit::Restored);
        form.edit->selectAll();
        QTest::keyClick(form.edit, Qt::Key_Backspace);
        QTest::keyClicks(form.edit, typed);
        form.edit->clearFocus();
        QCOMPARE(form.edit->text(), QString::number(kept));
        QCOMPARE(int(value), kept);
        // A valid row stores its value and sends no Restored signal; each other row sends exactly
        // one, carrying the note.
        QCOMPARE(restored.size(), note.isEmpty() ? 0 : 1);
        if (!note.isEmpty()) QCOMPARE(restored[0][0].toString(), note);
    }

    void hexTextReadsAsHex() {
        std::uint16_t value = 0;
        Form form(value, 0, 65535);
        // Set before the window is active; "FF" then reads as 255, and 4096 is shown as "1000"
        // since 4096 = 0x1000.
        form.edit->SetHex(true, 3);
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.edit->selectAll();
        QTest::keyClicks(form.edit, "FF");
        QCOMPARE(value, std::uint16_t{255});
        form.spin->SetValue(4096);
        QCOMPARE(form.edit->text(), QString("1000"));
    }

    void rangeDisablesOrClampsTheBox() {
        std::uint16_t value = 9;
        // A range of 1 to 1 leaves one possible value: the box is disabled and the variable's 9 is
        // clamped to 1.
        Form form(value, 1, 1);
        QVERIFY(!form.edit->isEnabled());
        QCOMPARE(form.edit->text(), QString("1"));
        QCOMPARE(value, std::uint16_t{1});
        form.spin->upArrow()->click();
        QCOMPARE(value, std::uint16_t{1});
        // A wider range keeps the value; a narrower one clamps it.
        form.spin->SetRange(0, 255);
        QVERIFY(form.edit->isEnabled());
        form.spin->SetValue(200);
        form.spin->SetRange(0, 300);
        QCOMPARE(value, std::uint16_t{200});
        form.spin->SetRange(0, 100);
        QCOMPARE(value, std::uint16_t{100});
        QCOMPARE(form.edit->text(), QString("100"));
    }

    // Every arrow click emits ValueEdited, including the down click that leaves 0 unchanged: six
    // clicks, six signals. With step 100 the ups give 102, 202, and then 302 is clamped to 255.
    void upperArrowIncreasesAndStepsStayInRange() {
        std::uint16_t value = 0;
        Form form(value, 0, 255);
        QSignalSpy edited(form.edit, &CNumEdit::ValueEdited);
        form.spin->downArrow()->click();
        QCOMPARE(value, std::uint16_t{0});  // no wrap to 255
        form.spin->upArrow()->click();
        form.spin->upArrow()->click();
        QCOMPARE(value, std::uint16_t{2});
        QCOMPARE(form.edit->text(), QString("2"));
        form.spin->SetStep(100);
        form.spin->upArrow()->click();
        form.spin->upArrow()->click();
        form.spin->upArrow()->click();
        QCOMPARE(value, std::uint16_t{255});
        QCOMPARE(edited.count(), 6);
        // The arrow clicks need no focus, but the key does, so the test waits for an active window
        // first; Key_Down then steps down by 100, from 255 to 155.
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        QTest::keyClick(form.edit, Qt::Key_Down);
        QCOMPARE(value, std::uint16_t{155});
    }

    void holdingAnArrowRepeats() {
        std::uint16_t value = 0;
        Form form(value, 0, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        // Holding the arrow must give at least three steps within 10 seconds, and after the
        // release 200 ms with no further change.
        QTest::mousePress(form.spin->upArrow(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(value >= 3, 10000);
        QTest::mouseRelease(form.spin->upArrow(), Qt::LeftButton);
        const std::uint16_t released = value;
        QTest::qWait(200);  // nothing may come after the release
        QCOMPARE(value, released);
    }

    void arrowsShowAndHideTheirBuddy() {
        std::uint16_t value = 0;
        Form form(value, 0, 10);
        form.spin->hide();
        // Hiding the arrows hides their buddy box too, and showing them shows it again.
        QVERIFY(form.edit->isHidden());
        form.spin->show();
        QVERIFY(!form.edit->isHidden());
    }
};

QTEST_MAIN(NumEditTest)
#include "num_edit_test.moc"
