// The page framework through the text page: fill, edits as merged undo steps, the canvas
// following, a protocol change refilling the page, and the text's GBK byte limit.
#include <QCheckBox>
#include <QStatusBar>

#include "elements/chars.h"
#include "page_harness.h"
#include "support/gbk.h"
#include "ui/pages/chars_page.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/text_limit_edit.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

namespace {

// value() throws std::bad_optional_access when the UTF-8 text cannot be converted to GBK, so
// callers pass only convertible text.
std::unique_ptr<CChars> Text(std::string_view utf8, int x, int y) {
    auto e = std::make_unique<CChars>(3);
    e->text = Utf8ToGbk(utf8).value();
    e->x = x;
    e->y = y;
    return e;
}

}  // namespace

class CharsPageTest : public QObject {
    Q_OBJECT
private slots:
    void editsOfOneFieldAreOneUndoStepThatRestoresTheBytes() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CCharsPage>(h, Text("AB", 8, 16));
        QCOMPARE(page.xEdit().text(), QStringLiteral("8"));
        QCOMPARE(page.yEdit().text(), QStringLiteral("16"));
        const Bytes start = h.ProjectBytes();

        // Typing into x makes exactly one undo step, and the element's rectangle moves to
        // DotsToPixels(20).
        TypeInto(page.xEdit(), QStringLiteral("20"));
        QCOMPARE(Selected(h).x, 20);
        QCOMPARE(Selected(h).rect.left, DotsToPixels(20));  // the canvas follows
        QCOMPARE(h.doc().undoStack().count(), 1);
        TypeInto(page.yEdit(), QStringLiteral("4"));
        QCOMPARE(h.doc().undoStack().count(), 2);  // another field, another step

        // Both undos restore the starting bytes, and the page refills both edits from the element.
        h.doc().undoStack().undo();
        h.doc().undoStack().undo();
        QCOMPARE(h.ProjectBytes(), start);
        QCOMPARE(page.xEdit().text(), QStringLiteral("8"));
        QCOMPARE(page.yEdit().text(), QStringLiteral("16"));
        h.doc().undoStack().redo();
        QCOMPARE(Selected(h).x, 20);
        QCOMPARE(page.xEdit().text(), QStringLiteral("20"));

        // Typing back to where the field started leaves no step behind.
        TypeInto(page.yEdit(), QStringLiteral("3"));
        // After the undo, undo, redo above, the stack holds 2 steps at index 1. The y edit drops
        // the undone y step, and typing 3 then 16 merges into one step that ends where it began,
        // so that step is discarded: count 1, index 1.
        TypeInto(page.yEdit(), QStringLiteral("16"));
        QCOMPARE(h.doc().undoStack().count(), 1);
        QCOMPARE(h.doc().undoStack().index(), 1);
    }

    void doubleSizeNearTheEdgeMovesTheElementBackAndShowsIt() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CCharsPage>(h, Text("ABCD", 160, 0));
        // Four characters take 32 dots, so on the 192-dot panel x may reach 160.
        QCOMPARE(page.xEdit().rules().maximum(), 192.0 - 32);
        page.doubleSizeBox().click();
        QCOMPARE(Selected(h).doubleSize, 1);
        // Double size makes the text 64 dots wide, so x 160 no longer fits and is pulled back to
        // 128. The right edge then sits on dot 192, which is 432 canvas pixels.
        QCOMPARE(Selected(h).x, 192 - 64);
        QCOMPARE(Selected(h).rect.right, 432);
        QCOMPARE(page.xEdit().text(), QStringLiteral("128"));
        QCOMPARE(page.xEdit().rules().maximum(), 192.0 - 64);
        // Double-size text is 32 dots high, so y may reach only 32 on the 64-dot-high panel.
        QCOMPARE(page.yEdit().rules().maximum(), 64.0 - 32);
        page.inverseBox().click();
        QCOMPARE(Selected(h).inverse, 1);
        // The double-size click and the inverse click are separate undo steps.
        QCOMPARE(h.doc().undoStack().count(), 2);
    }

    void aProtocolChangeRefillsThePage() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CCharsPage>(h, Text("AB", 8, 0));
        QCOMPARE(page.xEdit().rules().maximum(), 192.0 - 16);
        // Protocol 45 narrows the panel to 128 dots, and the page's x limit follows without a new
        // selection.
        ChooseProtocol(h, 45);  // the 128-dot panel
        QCOMPARE(page.xEdit().rules().maximum(), 128.0 - 16);
    }

    void theTextCountsGbkBytesAndRefusesWhatGbkCannotHold() {
        FrameHarness h;
        NewProjectShown(h, 3);
        // The text starts at 21 one-byte characters. One GBK Chinese character adds 2 bytes, to
        // 23; the next would make 25 and is refused, so the limit is 24; 'b' then fills it to 24.
        auto& page = SelectNew<ui::CCharsPage>(h, Text(std::string(21, 'a'), 0, 0));
        auto& edit = page.textEdit();
        edit.setFocus();
        edit.end(false);
        TypeText(edit, QStringLiteral("中"));          // 23 bytes
        TypeText(edit, QStringLiteral("文"));          // 25: refused
        QTest::keyClicks(&edit, QStringLiteral("b"));  // 24
        const auto& text = static_cast<const CChars&>(Selected(h)).text;
        QCOMPARE(QString::fromStdString(GbkToUtf8(text)), QString(21, 'a') + QStringLiteral("中b"));
        QCOMPARE(edit.text(), QString(21, 'a') + QStringLiteral("中b"));
        // 24 bytes at 18 pixels each reach 432 pixels, the panel's right edge.
        QCOMPARE(Selected(h).rect.right, 24 * 18);
        QCOMPARE(h.doc().undoStack().count(), 1);  // typing merges into one step

        edit.setText(QString(3, 'x'));  // room again
        const std::string before = static_cast<const CChars&>(Selected(h)).text;
        edit.setFocus();
        // U+0628 has no GBK code, so the element's text stays as it was and the status bar
        // mentions GBK.
        TypeText(edit, QString(QChar(0x0628)));  // an Arabic letter: no GBK code
        QCOMPARE(static_cast<const CChars&>(Selected(h)).text, before);
        QVERIFY(h.frame->statusBar()->currentMessage().contains(QStringLiteral("GBK")));
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::CharsPageTest)
#include "chars_page_test.moc"
