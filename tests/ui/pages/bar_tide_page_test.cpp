// The shared page of bar and trend graphs: the direction turn swaps the size, each kind shows
// its own controls.
#include "ui/pages/bar_tide_page.h"

#include <QGroupBox>

#include "elements/bar.h"
#include "elements/tide.h"
#include "page_harness.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// Choose sets a combo's index and then emits activated itself, because setCurrentIndex alone never
// emits activated. Title reads the title of the first group box found directly under the page.
class BarTidePageTest : public QObject {
    Q_OBJECT

    static void Choose(CBoundIndexCombo& combo, int index) {
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }

    static QString Title(QWidget& page) {
        // Only direct children are searched, so the page must hold such a group box at its top
        // level, or the call goes through a null pointer.
        return page.findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)->title();
    }

private slots:
    void turningTheBarSwapsWidthAndHeight() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CBarTidePage>(h, std::make_unique<CBar>(h.project().Context(), Point{0, 0}));
        QVERIFY(page.directionCombo().isVisible());
        QVERIFY(!page.samplePointsEdit().isVisible());
        const Bytes start = h.ProjectBytes();
        // Laying the bar on its side gives 48 wide by 16 high. The canvas rectangle widens to
        // DotsToPixels(48), and both edits show the new numbers.
        Choose(page.directionCombo(), CBar::kLeft);
        auto& bar = static_cast<CBar&>(Selected(h));
        QCOMPARE(int(bar.width), 48);
        QCOMPARE(int(bar.height), 16);
        QCOMPARE(bar.rect.right - bar.rect.left, DotsToPixels(48));
        QCOMPARE(page.widthEdit().text(), QStringLiteral("48"));
        QCOMPARE(page.heightEdit().text(), QStringLiteral("16"));
        // From left to right the bar stays lying, so the size keeps 48 by 16 without a second
        // swap.
        Choose(page.directionCombo(), CBar::kRight);  // still lying: no swap
        QCOMPARE(int(static_cast<CBar&>(Selected(h)).width), 48);
        // One undo for each direction choice brings the project bytes back to where they started.
        h.doc().undoStack().undo();
        h.doc().undoStack().undo();
        QCOMPARE(h.ProjectBytes(), start);
    }

    void aTrendShowsItsSampling() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CBarTidePage>(h, std::make_unique<CTide>(h.project().Context(), Point{0, 0}));
        // A trend hides the direction combo and shows the sampling edits, the reverse of the bar.
        QVERIFY(!page.directionCombo().isVisible());
        QVERIFY(page.samplePointsEdit().isVisible());
        TypeInto(page.sampleIntervalEdit(), QStringLiteral("30"));
        QCOMPARE(int(static_cast<CTide&>(Selected(h)).sampleInterval), 30);
    }

    // Each kind names itself in the page's title.
    void theTitleNamesTheKind() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& bar = SelectNew<ui::CBarTidePage>(h, std::make_unique<CBar>(h.project().Context(), Point{0, 0}));
        // The bar and the trend share the page class, but each gets its own group box title.
        QCOMPARE(Title(bar), QStringLiteral("棒状图属性"));
        auto& trend = SelectNew<ui::CBarTidePage>(h, std::make_unique<CTide>(h.project().Context(), Point{0, 0}));
        QCOMPARE(Title(trend), QStringLiteral("趋势图属性"));
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::BarTidePageTest)
#include "bar_tide_page_test.moc"
