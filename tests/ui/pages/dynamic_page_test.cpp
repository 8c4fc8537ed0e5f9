// The dynamic text's page: the state table's floating edits and their commit rules, the value
// mode, each commit one undo step.
#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>

#include "elements/dynamic.h"
#include "page_harness.h"
#include "ui/pages/dynamic_page.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/text_limit_edit.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

class DynamicPageTest : public QObject {
    Q_OBJECT

    static CDynamic& Dynamic(FrameHarness& h) { return static_cast<CDynamic&>(Selected(h)); }

    static ui::CDynamicPage& Shown(FrameHarness& h) {
        NewProjectShown(h, 3);
        return SelectNew<ui::CDynamicPage>(h, std::make_unique<CDynamic>(3, Point{0, 0}, "AB"));
    }

    static void Enter(QWidget& box, const QString& text) {
        TypeInto(box, text);
        QTest::keyClick(&box, Qt::Key_Return);
    }

private slots:
    // Value first, then its text; emptying the value frees the slot and takes the text along.
    void committingCellsOfTheStateTable() {
        FrameHarness h;
        auto& page = Shown(h);
        QCOMPARE(page.stateTable().item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(page.stateTable().item(0, 1)->text(), QStringLiteral("AB"));
        const Bytes start = h.ProjectBytes();

        page.EditCell(1, 1);  // a text without a value: the value edit opens
        QVERIFY(page.valueEdit().isVisible());
        QVERIFY(!page.textEdit().isVisible());
        Enter(page.valueEdit(), QStringLiteral("7"));
        QCOMPARE(Dynamic(h).valueTexts[1], std::string("7"));
        QCOMPARE(Dynamic(h).values[1], 7);
        QCOMPARE(page.stateTable().item(1, 0)->text(), QStringLiteral("7"));

        page.EditCell(1, 1);
        QVERIFY(page.textEdit().isVisible());
        Enter(page.textEdit(), QStringLiteral("LONGER"));
        QCOMPARE(Dynamic(h).texts[1], std::string("LONGER"));
        QCOMPARE(Dynamic(h).maxTextLength, 6);  // the element grew with its longest text
        QCOMPARE(h.doc().undoStack().count(), 2);

        page.EditCell(1, 0);
        QTest::keyClick(&page.valueEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&page.valueEdit(), Qt::Key_Backspace);
        QTest::keyClick(&page.valueEdit(), Qt::Key_Return);
        QCOMPARE(Dynamic(h).valueTexts[1], std::string());
        QCOMPARE(Dynamic(h).texts[1], std::string());
        QCOMPARE(page.stateTable().item(1, 1)->text(), QString());

        // Escape keeps what was typed, as Enter does, and closes the cell's editor.
        page.EditCell(0, 1);
        TypeInto(page.textEdit(), QStringLiteral("XY"));
        QTest::keyClick(&page.textEdit(), Qt::Key_Escape);
        QCOMPARE(Dynamic(h).texts[0], std::string("XY"));
        QCOMPARE(page.stateTable().item(0, 1)->text(), QStringLiteral("XY"));
        QVERIFY(page.textEdit().isHidden());

        while (h.doc().undoStack().canUndo()) h.doc().undoStack().undo();
        QCOMPARE(h.ProjectBytes(), start);
    }

    // "HEX/BCD" shows the values in hexadecimal and takes the sign away.
    void hexModeReformatsTheValues() {
        FrameHarness h;
        auto& page = Shown(h);
        page.EditCell(0, 0);
        Enter(page.valueEdit(), QStringLiteral("20"));
        page.signedBox().click();
        QCOMPARE(Dynamic(h).signedValue, 1);
        page.hexButton().click();
        QCOMPARE(Dynamic(h).mode, 0);
        QCOMPARE(Dynamic(h).signedValue, 0);
        QCOMPARE(page.stateTable().item(0, 0)->text(), QStringLiteral("14"));
        QVERIFY(!page.signedBox().isEnabled());
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::DynamicPageTest)
#include "dynamic_page_test.moc"
