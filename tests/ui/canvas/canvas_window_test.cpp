// The canvas in the window: zoom keeps every dot where it was, the grid keeps its size in dots,
// F6 walks the panes, the screen list's keys choose screens, pictures dropped land where dropped.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <QUrl>
#include <cmath>

#include "frame_harness.h"
#include "project/project.h"
#include "ui/app/dorva_view.h"
#include "ui/app/focus_frame.h"
#include "ui/app/view_panes.h"
#include "ui/canvas/canvas_area.h"
#include "ui/canvas/canvas_tool.h"
#include "ui/drawing/canvas_zoom.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;
namespace {

using ui::CanvasZoom;

std::vector<CanvasZoom> AllZooms() {
    std::vector<CanvasZoom> zooms{CanvasZoom::Original()};
    for (int z = CanvasZoom::kMinWhole; z <= CanvasZoom::kMaxWhole; ++z) zooms.push_back(CanvasZoom::Whole(z));
    return zooms;
}

// A shown frame with one text at dot (`x`, `y`) on screen 1 and screens 2 and 3 besides.
struct CanvasFixture {
    explicit CanvasFixture(int x = 20, int y = 16) {
        QVERIFY(h.frame->OpenFile(h.WriteProjectFile("canvas.wsw", 3, 3)));
        h.frame->resize(1280, 720);
        h.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.frame.get()));
        h.frame->view().ShowScreen(0);
        h.frame->view().SetInsertKind(ElementKind::Chars);
        h.frame->view().ActiveTool().Move({DotsToPixels(x), DotsToPixels(y)});
        h.frame->view().ActiveTool().Press({DotsToPixels(x), DotsToPixels(y)});
        h.frame->view().ActiveTool().Release();
        h.doc().undoStack().clear();
    }
    ui::CCanvasArea& canvas() { return h.frame->view().canvasArea(); }
    CBase& element() { return *h.project().CurrentScreen()->elements.front(); }
    QPoint ElementCentre() { return canvas().WidgetRect(element().rect).center(); }
    FrameHarness h;
};

}  // namespace

class CanvasWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyZoomMapsPixelsToTheSameDots() {
        for (const CanvasZoom& zoom : AllZooms()) {
            for (int dot = -3; dot < 200; ++dot) {
                const int edge = zoom.DotEdge(dot);
                const int next = zoom.DotEdge(dot + 1);
                QVERIFY(next > edge);
                // Every pixel of a dot's span maps back to it, in dots and in the rules' pixels.
                for (int p = edge; p < next; ++p) {
                    QCOMPARE(zoom.ToDots(QPointF(p + 0.5, p + 0.5)).x, dot);
                    if (dot >= 0 && !zoom.IsOriginal())
                        QCOMPARE(zoom.ToCanvasPixels(QPointF(p, 0)).x, DotsToPixels(dot));
                }
                if (!zoom.IsOriginal()) QCOMPARE(next - edge, static_cast<int>(zoom.PixelsPerDot()));
            }
        }
        // The original size is the editing rules' own pixels.
        for (int p = -20; p < 440; ++p) QCOMPARE(CanvasZoom::Original().ToCanvasPixels(QPointF(p, 0)).x, p);
        // In and out walk 1, 2, original, 3 .. 8 and stop at the ends.
        QCOMPARE(CanvasZoom::Whole(2).In(), CanvasZoom::Original());
        QCOMPARE(CanvasZoom::Original().In(), CanvasZoom::Whole(3));
        QCOMPARE(CanvasZoom::Whole(3).Out(), CanvasZoom::Original());
        QCOMPARE(CanvasZoom::Whole(8).In(), CanvasZoom::Whole(8));
        QCOMPARE(CanvasZoom::Whole(1).Out(), CanvasZoom::Whole(1));
        QCOMPARE(CanvasZoom::Fit({1000, 300}, {192, 64}), CanvasZoom::Whole(4));
        QCOMPARE(CanvasZoom::Fit({100, 30}, {192, 64}), CanvasZoom::Whole(1));
    }

    // On a screen scaled by 1.25, 1.5 or 1.75 every dot still gets one whole number of device
    // pixels, and the pointer over the middle of a drawn dot hits that dot.
    void fractionalScreensDrawEvenDotsAndHitWhatIsDrawn() {
        for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
            for (int z = CanvasZoom::kMinWhole; z <= CanvasZoom::kMaxWhole; ++z) {
                const CanvasZoom zoom = CanvasZoom::Whole(z);
                const CanvasZoom device = zoom.OnDevice(ratio);
                const CanvasZoom screen = zoom.OnScreen(ratio);
                const int k = static_cast<int>(device.PixelsPerDot());
                QCOMPARE(device.PixelsPerDot(), static_cast<double>(k));
                QVERIFY(std::abs(k - z * ratio) <= 0.5);
                if (ratio == std::floor(ratio)) QCOMPARE(screen, zoom);
                for (int dot = 0; dot < 192; ++dot) {
                    QCOMPARE(device.DotEdge(dot + 1) - device.DotEdge(dot), k);
                    const double middle = (dot * k + k / 2.0) / ratio;
                    QCOMPARE(screen.ToDots(QPointF(middle, middle)).x, dot);
                    QCOMPARE(screen.ToCanvasPixels(QPointF(middle, 0)).x, DotsToPixels(dot));
                }
            }
        }
        QCOMPARE(CanvasZoom::Original().OnScreen(1.5), CanvasZoom::Original());
        QVERIFY(CanvasZoom::Original().OnDevice(1.5).IsOriginal());
        QCOMPARE(CanvasZoom::Original().OnDevice(2.0).PixelsPerDot(), 4.5);
    }

    void zoomKeepsAnElementOnItsDots() {
        CanvasFixture f(20, 16);
        QAction* in = f.h.frame->viewAction(QStringLiteral("zoomIn"));
        QAction* out = f.h.frame->viewAction(QStringLiteral("zoomOut"));
        f.canvas().SetZoom(CanvasZoom::Whole(1));
        const Rect before = f.element().rect;
        for (int step = 0; step < 9; ++step) {
            in->trigger();
            // A press on the element's middle hits it at every zoom; nothing moves.
            f.h.frame->view().SetSelectedElement(-1);
            QTest::mouseClick(&f.canvas(), Qt::LeftButton, {}, f.ElementCentre());
            QCOMPARE(f.h.frame->view().selectedElement(), 0);
            QCOMPARE(f.element().x, 20);
            QCOMPARE(f.element().y, 16);
            QCOMPARE(f.canvas().WidgetRect(f.element().rect).topLeft(),
                     QPoint(f.canvas().look().zoom.DotEdge(20), f.canvas().look().zoom.DotEdge(16)) +
                         QPoint(ui::CCanvasArea::kMargin, ui::CCanvasArea::kMargin));
        }
        QCOMPARE(f.canvas().look().zoom, CanvasZoom::Whole(8));
        for (int step = 0; step < 9; ++step) out->trigger();
        QCOMPARE(f.canvas().look().zoom, CanvasZoom::Whole(1));
        QCOMPARE(f.element().rect, before);
        // Zooming is no edit.
        QCOMPARE(f.h.doc().undoStack().count(), 0);
        QVERIFY(!f.h.doc().IsModified());
        // Ctrl+wheel zooms too.
        QWheelEvent wheel(QPointF(5, 5), f.canvas().mapToGlobal(QPointF(5, 5)), {}, {0, 120}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&f.canvas(), &wheel);
        QCOMPARE(f.canvas().look().zoom, CanvasZoom::Whole(2));
    }

    void dragAtZoom4MovesByWholeGridSteps() {
        const struct {
            int pixels;  // pointer travel at 4 pixels a dot
            int dots;    // how far the element goes
        } cases[] = {{15, 0}, {16, 4}, {31, 4}, {33, 8}, {-16, -4}, {-40, -8}};
        for (const auto& c : cases) {
            CanvasFixture f(40, 16);
            f.canvas().SetZoom(CanvasZoom::Whole(4));
            // From the first pixel of one of the element's dots.
            const QPoint from = f.canvas().WidgetRect(f.element().rect).topLeft() + QPoint(4 * 5, 4 * 3);
            QTest::mousePress(&f.canvas(), Qt::LeftButton, {}, from);
            QTest::mouseMove(&f.canvas(), from + QPoint(c.pixels, c.pixels));
            QTest::mouseRelease(&f.canvas(), Qt::LeftButton, {}, from + QPoint(c.pixels, c.pixels));
            QVERIFY2(f.element().x == 40 + c.dots, qPrintable(QStringLiteral("%1 px").arg(c.pixels)));
            QCOMPARE(f.element().y, 16 + c.dots);
            QCOMPARE(f.element().rect.left, DotsToPixels(40 + c.dots));
        }
    }

    void f6WalksThePanes() {
        CanvasFixture f;
        f.h.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.h.frame.get()));
        ui::CViewPanes& panes = f.h.frame->view().panes();
        f.h.frame->view().screenList().setFocus();
        QCOMPARE(panes.FocusedPane(), int(ui::CViewPanes::ScreenList));
        const int forward[] = {ui::CViewPanes::Canvas, ui::CViewPanes::Properties, ui::CViewPanes::ScreenList};
        for (int pane : forward) {
            QTest::keyClick(f.h.frame.get(), Qt::Key_F6);
            QTRY_COMPARE(panes.FocusedPane(), pane);
            QVERIFY(panes.frame(static_cast<ui::CViewPanes::Pane>(pane)).active());
        }
        QTest::keyClick(f.h.frame.get(), Qt::Key_F6, Qt::ShiftModifier);
        QTRY_COMPARE(panes.FocusedPane(), int(ui::CViewPanes::Properties));
        // A click on the canvas takes the focus there; Enter on the selected element goes to its page.
        QTest::mouseClick(&f.canvas(), Qt::LeftButton, {}, f.ElementCentre());
        QCOMPARE(panes.FocusedPane(), int(ui::CViewPanes::Canvas));
        QCOMPARE(f.h.frame->view().selectedElement(), 0);
        QTest::keyClick(&f.canvas(), Qt::Key_Return);
        QCOMPARE(panes.FocusedPane(), int(ui::CViewPanes::Properties));
    }

    void screenListKeysChooseTheScreen() {
        CanvasFixture f;
        QTreeWidget& list = f.h.frame->view().screenList();
        list.setFocus();
        QCOMPARE(f.h.project().currentScreenIndex, 0);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(f.h.project().currentScreenIndex, 1);
        QTest::keyClick(&list, Qt::Key_End);
        QCOMPARE(f.h.project().currentScreenIndex, 2);
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(f.h.project().currentScreenIndex, 1);
        // Delete asks about the screen shown, and removes it on OK.
        f.h.prompter.QueueAnswer(Answer::Ok);
        QTest::keyClick(&list, Qt::Key_Delete);
        QCOMPARE(f.h.project().screens.size(), std::size_t{2});
        QVERIFY(f.h.project().FindScreenPosition(2) < 0);
        QCOMPARE(f.h.doc().undoStack().count(), 1);
    }

    void droppedPictureLandsWhereDropped() {
        CanvasFixture f;
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const std::string path = f.h.Path("drop.png");
        QVERIFY(picture.save(QString::fromStdString(path)));
        const std::size_t before = f.h.project().CurrentScreen()->elements.size();
        f.canvas().SetZoom(CanvasZoom::Whole(4));
        // Dropped on dot (50, 30): the picture's corner goes to the grid point at or before it.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        const QPoint at = QPoint(50 * 4 + 1, 30 * 4 + 1) + QPoint(ui::CCanvasArea::kMargin, ui::CCanvasArea::kMargin);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&f.canvas(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&f.canvas(), &drop);
        const auto& elements = f.h.project().CurrentScreen()->elements;
        QCOMPARE(elements.size(), before + 1);
        QCOMPARE(elements.front()->Kind(), ElementKind::DoVuzaPic);
        QCOMPARE(elements.front()->x, 48);
        QCOMPARE(elements.front()->y, 28);
        QCOMPARE(f.h.doc().undoStack().count(), 1);
        f.h.doc().undoStack().undo();
        QCOMPARE(f.h.project().CurrentScreen()->elements.size(), before);

        // Several project files: one opens, and the user is told.
        QMimeData projects;
        projects.setUrls({QUrl::fromLocalFile(QString::fromStdString(f.h.WriteProjectFile("a.wsw", 3, 1))),
                          QUrl::fromLocalFile(QString::fromStdString(f.h.WriteProjectFile("b.wsw", 3, 1)))});
        QVERIFY(f.h.frame->OpenDropped(projects));
        QCOMPARE(f.h.doc().path(), f.h.Path("a.wsw"));
        QVERIFY(!f.h.prompter.Texts().empty());
        QCOMPARE(f.h.prompter.Texts().back(), std::string("一次只能打开一个工程，现在打开第一个。"));
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::CanvasWindowTest)
#include "canvas_window_test.moc"
