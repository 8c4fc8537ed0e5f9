/*
 * Tests CTextLimitEdit bound to a std::string with BindText and a byte limit. Each test types,
 * pastes or sets text, then checks the box text, the bound bytes and the counter text
 * "used/limit". Input that would pass the limit is refused or cut, never written to the string.
 */
#include "ui/widgets/text_limit_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

// The length-limited text box counts GBK bytes and keeps its string current.
using namespace kelvo::ui;

class TextLimitEditTest : public QObject {
    Q_OBJECT

private slots:
    // Tracing the byte count: 文 takes 2 bytes and "ab" 2 more, so 4 of 5. 字 needs 2 and would make
    // 6, so it is refused. 'c' reaches 5/5, 'd' is refused, Backspace goes back to 4/5, and 'c'
    // fills the box again.
    void keystrokePastTheLimitIsTakenBack() {
        std::string bound = "\xCE\xC4";  // 文
        CTextLimitEdit edit;
        edit.BindText(&bound, 5);
        QCOMPARE(edit.text(), QString("文"));
        edit.show();
        edit.activateWindow();
        edit.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        // Moves the cursor to the end without selecting, so the typed keys append.
        edit.end(false);
        QTest::keyClicks(&edit, "ab");
        QCOMPARE(bound, std::string("\xCE\xC4"
                                    "ab"));
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString("字"), Qt::NoModifier);  // two bytes too many
        QCOMPARE(edit.text(), QString("文ab"));
        QTest::keyClick(&edit, 'c');
        QCOMPARE(edit.text(), QString("文abc"));
        QCOMPARE(edit.CounterText(), QString("5/5"));
        QTest::keyClick(&edit, 'd');
        QCOMPARE(edit.text(), QString("文abc"));
        QCOMPARE(edit.CounterText(), QString("5/5"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.CounterText(), QString("4/5"));
        QTest::keyClick(&edit, 'c');
        QCOMPARE(bound, std::string("\xCE\xC4"
                                    "abc"));
        QVERIFY(edit.IsChanged());
        edit.clearFocus();
        // IsChanged holds while the box has focus after an edit and is cleared when the box loses
        // focus.
        QVERIFY(!edit.IsChanged());
    }

    // The description's limit is none in practice: no counter.
    void aBoxWithoutARealLimitShowsNoCounter() {
        std::string bound = "abc";
        CTextLimitEdit edit;
        edit.BindText(&bound, kelvo::TextLimit::kDescriptionLimit);
        QVERIFY(edit.CounterText().isEmpty());
        // Binding again with 24 replaces the first limit; "abc" is 3 bytes, so the counter shows
        // 3/24.
        edit.BindText(&bound, 24);
        QCOMPARE(edit.CounterText(), QString("3/24"));
    }

    void otherChangesAreCutWithoutSplittingACharacter() {
        std::string bound;
        CTextLimitEdit edit;
        edit.BindText(&bound, 5);
        // Three characters at 2 bytes each would make 6 bytes; the paste keeps the whole first two
        // (4 bytes) rather than cutting into the third.
        QApplication::clipboard()->setText(QString("文字串"));
        edit.paste();
        QCOMPARE(edit.text(), QString("文字"));
        QCOMPARE(bound, std::string("\xCE\xC4\xD7\xD6"));
        // A character with no GBK form is dropped, and the text around it is kept.
        edit.setText(QString("a\U0001F600b"));  // no GBK form for the emoji
        QCOMPARE(edit.text(), QString("ab"));
        QCOMPARE(bound, std::string("ab"));
    }

    void storedBytesThatAreNotGbkComeBackUnchanged() {
        std::string bound = "x\x80y";
        CTextLimitEdit edit;
        edit.BindText(&bound, 10);
        // Writes the box's own text back, then appends: the stored byte that the test name calls
        // not GBK must survive both steps unchanged.
        edit.setText(edit.text());
        edit.end(false);
        edit.insert("z");
        QCOMPARE(bound, std::string("x\x80yz"));
    }
};

QTEST_MAIN(TextLimitEditTest)
#include "text_limit_edit_test.moc"
