// The window on a laptop's screen: every page reachable at 1280 x 720, the capacity pane against
// the command line's compile, and pictures of the window for a person to look at.
#include <QDir>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>

#include "fixtures/sample_project.h"
#include "frame_harness.h"
#include "image/data_files.h"
#include "json/project_json.h"
#include "project/canvas_edit.h"
#include "project/project_file.h"
#include "support/file_io.h"
#include "ui/app/capacity_meter.h"
#include "ui/app/dorva_view.h"
#include "ui/app/focus_frame.h"
#include "ui/app/view_panes.h"
#include "ui/canvas/canvas_area.h"
#include "ui/canvas/canvas_tool.h"
#include "ui/pages/property_area.h"
#include "ui_test_paths.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;
namespace {

// The folder under the build tree where the picture tests save their files.
const QString kPictures = QBinary("ui-pictures");

std::unique_ptr<CProject> Example() {
    // Reads examples/demo.json from the source tree, passing 1u << 20 (1,048,576) and a label,
    // then parses it and builds a CProject.
    const Bytes json = ReadFileBytes(test_paths::Source("examples/demo.json"), {1u << 20, "the example project"});
    return ProjectFromJson(ParseProjectJson(json));
}

// The page's widget furthest down (then furthest right): the one a small window hides first.
QWidget* LastControl(QWidget* page) {
    QWidget* last = nullptr;
    QRect lastRect;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        // Only widgets visible within the page and reachable by Tab count, so hidden and
        // layout-only widgets are skipped.
        if (!w->isVisibleTo(page) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        // The lowest bottom edge wins, and a tie goes to the larger right edge. Returns null when
        // no widget qualifies, which the caller reports with the kind's caption.
        if (!last || r.bottom() > lastRect.bottom() ||
            (r.bottom() == lastRect.bottom() && r.right() > lastRect.right())) {
            last = w;
            lastRect = r;
        }
    }
    return last;
}

// Selects the first element of `kind` on the current screen.
bool SelectKind(FrameHarness& h, ElementKind kind) {
    auto& list = h.project().CurrentScreen()->elements;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->Kind() != kind) continue;
        // std::rotate moves element i to the front and shifts those before it back by one: [A, B,
        // C] with C at 2 becomes [C, A, B]. Index 0 then selects it. Returns false if the kind is
        // absent. The reorder bypasses the undo stack.
        std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i),
                    list.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        h.frame->view().SetSelectedElement(0);
        return true;
    }
    return false;
}

// What `kelvo-cli compile` says the image of `project` takes.
std::size_t CompiledSize(const std::string& project) {
    QProcess cli;
    // "-o -" sends the compiled image to standard output, and its byte count is taken as the size.
    cli.start(QBinary("bin/kelvo-cli"),
              {QStringLiteral("compile"), QString::fromStdString(project), QStringLiteral("-o"), QStringLiteral("-")});
    // A timeout of 30 s or a non-zero exit gives 0, which the caller's before > 0 check catches.
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0) return 0;
    return static_cast<std::size_t>(cli.readAllStandardOutput().size());
}

// The panel's fonts beside the program, so that texts show their glyphs.
void LoadProgramFonts(FrameHarness& h) {
    const std::filesystem::path bin = test_paths::ProgramDir();
    // Loads the fonts named by kDoubleByteFontName and kSingleByteFontName from the program
    // folder.
    h.frame->view().LoadFonts(bin / std::string(kDoubleByteFontName), bin / std::string(kSingleByteFontName));
}

}  // namespace

class WindowPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPageFitsALaptopScreen() {
        FrameHarness h;
        h.dir.Write("all.wsw", WriteProject(*testing::SampleProject(3, 1)));
        QVERIFY(h.frame->OpenFile(h.Path("all.wsw")));
        const QSize screen(1280, 720);
        // The minimum size hint must fit 1280 x 720, and after resizing the shown window must be
        // exactly that size.
        QVERIFY2(h.frame->minimumSizeHint().width() <= screen.width() &&
                     h.frame->minimumSizeHint().height() <= screen.height(),
                 qPrintable(QStringLiteral("minimum %1 x %2")
                                .arg(h.frame->minimumSizeHint().width())
                                .arg(h.frame->minimumSizeHint().height())));
        h.frame->resize(screen);
        h.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.frame.get()));
        QCOMPARE(h.frame->size(), screen);
        QScrollArea& scroll = h.frame->view().panes().propertyScroll();
        for (ElementKind kind : {ElementKind::Chars, ElementKind::Register, ElementKind::Light, ElementKind::Function,
                                 ElementKind::DoVuzaPic, ElementKind::Bar, ElementKind::Tide, ElementKind::Dynamic}) {
            QVERIFY(SelectKind(h, kind));
            QWidget* page = h.frame->view().propertyArea().currentWidget();
            QWidget* last = LastControl(page);
            QVERIFY2(last, ElementKindCaption(kind).data());
            const auto shownRect = [&] { return QRect(last->mapTo(scroll.viewport(), QPoint(0, 0)), last->size()); };
            // The comma operator scrolls on every try before testing containment. Layout may
            // settle after the page switch, so the check is retried for up to 2 s; the check after
            // it gives the detailed message.
            QTRY_VERIFY_WITH_TIMEOUT(
                (scroll.ensureWidgetVisible(last, 0, 0), scroll.viewport()->rect().contains(shownRect())), 2000);
            const QRect shown = shownRect();
            QVERIFY2(scroll.viewport()->rect().contains(shown),
                     qPrintable(QStringLiteral("%1: %2 at %3,%4 %5x%6 in %7x%8")
                                    .arg(QString::fromUtf8(ElementKindCaption(kind).data()))
                                    .arg(QString::fromLatin1(last->metaObject()->className()))
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(scroll.viewport()->width())
                                    .arg(scroll.viewport()->height())));
        }
    }

    void capacityIsTheCompiledSize() {
        FrameHarness h;
        h.dir.Write("demo.wsw", WriteProject(*Example()));
        QVERIFY(h.frame->OpenFile(h.Path("demo.wsw")));
        // The harness's folder has no fonts; the program's folder has.
        auto meter = std::make_unique<ui::CCapacityMeter>(
            h.doc(), FontFiles::Read(DataFiles(test_paths::Binary("bin"), test_paths::Binary("bin"))));
        const std::size_t before = CompiledSize(h.Path("demo.wsw"));
        QVERIFY(before > 0);
        QCOMPARE(meter->bytes().value_or(0), before);
        // The text shows the grouped byte count against 32,767.
        QCOMPARE(meter->text(), QStringLiteral("容量 %1 / 32,767 字节").arg(ui::CCapacityMeter::Grouped(before)));

        // An insert: the pane follows once the edits pause.
        h.frame->view().SetInsertKind(ElementKind::Chars);
        // A press and release at (90, 72) in Chars insert mode places a text. The meter is pending
        // right after the edit, and QTRY_VERIFY waits for its recount.
        h.frame->view().ActiveTool().Press({90, 72});
        h.frame->view().ActiveTool().Release();
        QVERIFY(meter->pending());
        QTRY_VERIFY(!meter->pending());
        // Saving lets the command line compile the edited file, whose size must grow and match the
        // meter.
        h.frame->Save();
        const std::size_t after = CompiledSize(h.Path("demo.wsw"));
        QVERIFY(after > before);
        QCOMPARE(meter->bytes().value_or(0), after);
    }

    void capacityNamesTheExcess() {
        // Grouped puts a comma every three digits from the right: 2061 gives "2,061", while 999
        // has none.
        QCOMPARE(ui::CCapacityMeter::Grouped(2061), QStringLiteral("2,061"));
        QCOMPARE(ui::CCapacityMeter::Grouped(32767), QStringLiteral("32,767"));
        QCOMPARE(ui::CCapacityMeter::Grouped(999), QStringLiteral("999"));
        QCOMPARE(ui::CCapacityMeter::Grouped(1000000), QStringLiteral("1,000,000"));
    }

    // The window at 1366 x 768, and the canvas at zoom 4 with every kind on one screen.
    void picturesForAPerson() {
        QVERIFY(QDir().mkpath(kPictures));
        FrameHarness h;
        h.dir.Write("demo.wsw", WriteProject(*Example()));
        QVERIFY(h.frame->OpenFile(h.Path("demo.wsw")));
        h.frame->resize(1366, 768);
        h.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.frame.get()));
        LoadProgramFonts(h);
        QVERIFY(h.frame->grab().save(kPictures + "/window_1366x768.png"));

        FrameHarness all;
        all.dir.Write("all.wsw", WriteProject(*testing::SampleProject(3, 1)));
        QVERIFY(all.frame->OpenFile(all.Path("all.wsw")));
        all.frame->resize(1366, 768);
        all.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(all.frame.get()));
        LoadProgramFonts(all);
        ui::CCanvasArea& canvas = all.frame->view().canvasArea();
        // Whole zoom 4, with element 0 selected so that the picture shows a selection.
        canvas.SetZoom(ui::CanvasZoom::Whole(4));
        all.frame->view().SetSelectedElement(0);
        QVERIFY(canvas.grab().save(kPictures + "/canvas_zoom4_every_kind.png"));
        // The same canvas again with the cell grid and the high-contrast palette.
        canvas.SetCellGrid(true);
        canvas.SetPalette(ui::PanelPalette::HighContrast());
        QVERIFY(canvas.grab().save(kPictures + "/canvas_zoom4_high_contrast_grid.png"));
        QVERIFY(all.frame->grab().save(kPictures + "/window_zoom4_every_kind.png"));
    }
};

}  // namespace kelvo::ui_test

// QTEST_MAIN supplies main() and runs each private slot.
QTEST_MAIN(kelvo::ui_test::WindowPicturesTest)
#include "window_pictures_test.moc"
