// The insert-picture command: a bitmap file becomes a picture whose dots are the file's light
// pixels, placed by the next press on the canvas; files that cannot be one change nothing.
#include <QAction>
#include <QImage>
#include <QTest>

#include "canvas/canvas_harness.h"
#include "elements/do_vuza_pic.h"
#include "project/canvas_edit.h"
#include "ui/app/dorva_view.h"
#include "ui/canvas/canvas_area.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using kelvo::CommandId;

namespace {

// 11 x 5 pixels in greys around the threshold: a pixel is light above 128.
QImage Pattern() {
    // Each grey sits one step on either side of the threshold, so the test catches a check that
    // uses >= instead of >. Take (x + y) % 3 == 0, as at (0, 0) or (1, 2): the grey is 128, which
    // counts as dark. Otherwise odd x * y, as at (1, 1) or (3, 1), gives 129, which counts as
    // light. Every other pixel is 0.
    QImage image(11, 5, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = (x + y) % 3 == 0 ? 128 : (x * y) % 2 ? 129 : 0;
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return image;
}

// For equal red, green and blue, qGray returns that same value, so this is a strict test of the
// grey itself against 128.
bool Light(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) > 128; }

}  // namespace

class PictureInsertTest : public QObject {
    Q_OBJECT
private slots:
    void bitmapsBecomePicturesWithTheirDots() {
        const QImage pattern = Pattern();
        FrameHarness h;
        NewProject(h);
        struct File {
            const char* name;
            QImage image;
            const char* format;
        } files[] = {
            {"grey24.bmp", pattern, "BMP"},
            {"mono.bmp", pattern.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither), "BMP"},
            {"grey.png", pattern, "PNG"},
        };
        for (auto& file : files) {
            const std::string path = h.Path(file.name);
            QVERIFY(file.image.save(QString::fromStdString(path), file.format));
            // The expected dots are read back from the saved file, not from the pattern. The mono
            // file went through ThresholdDither, so its stored pixels can differ from the greys.
            // Converting to RGB888 lets Light read every format the same way.
            file.image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB888);
            h.files.pictures.push_back(path);
            h.frame->action(CommandId::InsertPicture)->trigger();
            // Triggering the command with a queued file reads the file and enters picture insert
            // mode, but nothing is placed yet.
            QCOMPARE(h.frame->view().insertKind(), std::optional(ElementKind::DoVuzaPic));
            QVERIFY(h.frame->action(CommandId::InsertPicture)->isChecked());
            QCOMPARE(h.frame->view().insertRect(), (Rect{0, 0, 28, 13}));  // 11 x 5 at 2.5, half up
            // The count is taken here because each loop pass adds one more step.
            const int steps = h.doc().undoStack().count();
            QTest::mouseMove(&h.frame->view().canvasArea(), {1, 1});  // a move to where the pointer is sends nothing
            // This move goes to the point the click uses, so the preview follows the pointer there
            // before the press.
            QTest::mouseMove(&h.frame->view().canvasArea(), {40, 20});
            QTest::mouseClick(&h.frame->view().canvasArea(), Qt::LeftButton, {}, {40, 20});
            QCOMPARE(h.doc().undoStack().count(), steps + 1);
            QVERIFY(!h.frame->view().insertKind());

            // The placed picture is expected at the front of the screen's element list.
            const auto& picture = dynamic_cast<const CDoVuzaPic&>(*h.project().CurrentScreen()->elements.front());
            QCOMPARE(picture.Width(), 11);
            QCOMPARE(picture.Height(), 5);
            // The press was at x 40, but the left edge is expected at 36, so the placement does
            // not simply use the press point as the left edge.
            QCOMPARE(picture.rect.left, 36);
            QCOMPARE(picture.rect.right - picture.rect.left, DotsToPixels(11));
            for (int y = 0; y < 5; ++y) {
                // PixelAt takes row then column, the reverse of Light's (x, y); QVERIFY2 names the
                // file that failed.
                for (int x = 0; x < 11; ++x) QVERIFY2(picture.PixelAt(y, x) == Light(file.image, x, y), file.name);
            }
        }
    }

    // The 128-dot panel takes a picture of its own width, and refuses one dot more.
    void theNarrowPanelLimitsToItsWidth() {
        FrameHarness h;
        // The 45 selects the project that the comment above calls the 128-dot panel.
        NewProject(h, 45);
        // The first image is exactly 128 x 64 and must fit; the second is one column wider.
        QVERIFY(QImage(128, 64, QImage::Format_RGB888).save(QString::fromStdString(h.Path("fits.bmp"))));
        QVERIFY(QImage(129, 8, QImage::Format_RGB888).save(QString::fromStdString(h.Path("wide.bmp"))));
        h.files.pictures.push_back(h.Path("fits.bmp"));
        h.frame->action(CommandId::InsertPicture)->trigger();
        QCOMPARE(h.frame->view().insertKind(), std::optional(ElementKind::DoVuzaPic));
        // A picture that fits raises no prompt.
        QVERIFY(h.prompter.prompts().empty());
        // Triggering while in insert mode only leaves the mode, clearing the way for the next
        // file.
        h.frame->action(CommandId::InsertPicture)->trigger();
        h.files.pictures.push_back(h.Path("wide.bmp"));
        h.frame->action(CommandId::InsertPicture)->trigger();
        // The message gives this panel's own 128 x 64 limit, not the 192 x 64 limit of the default
        // project.
        QCOMPARE(h.prompter.Texts(), std::vector<std::string>{"位图尺寸太大!!!(最大象素范围：128 X 64)"});
        QVERIFY(!h.frame->view().insertKind());
    }

    void unusableFilesSayWhyAndChangeNothing() {
        FrameHarness h;
        NewProject(h);
        // The file starts with the bitmap signature but holds no image, so it only fails when
        // decoded.
        h.dir.Write("broken.bmp", "BM not really a bitmap");
        // Larger than the 192 x 64 panel, though a record could hold it.
        const std::string large = h.Path("large.png");
        // This image is too large in both directions; the tall one below is one row over the
        // height and fine in width.
        QVERIFY(QImage(250, 120, QImage::Format_RGB888).save(QString::fromStdString(large)));
        const std::string tall = h.Path("tall.bmp");
        QVERIFY(QImage(8, 65, QImage::Format_RGB888).save(QString::fromStdString(tall)));
        const struct {
            std::string path;
            std::string message;
        } cases[] = {
            {h.Path("broken.bmp"), "打开位图出错!!!"},
            {h.Path("missing.bmp"), "打开位图出错!!!"},
            {large, "位图尺寸太大!!!(最大象素范围：192 X 64)"},
            {tall, "位图尺寸太大!!!(最大象素范围：192 X 64)"},
        };
        const Bytes start = h.ProjectBytes();
        // Text insert mode is entered first, so each failure must also leave no insert mode of any
        // kind.
        h.frame->action(CommandId::InsertText)->trigger();
        for (const auto& c : cases) {
            h.files.pictures.push_back(c.path);
            h.frame->action(CommandId::InsertPicture)->trigger();
            QCOMPARE(h.prompter.prompts().back().text, c.message);
            QCOMPARE(h.prompter.prompts().back().caption, std::string(kPictureImportCaption));
            QVERIFY(!h.frame->view().insertKind());
            QVERIFY(!h.frame->action(CommandId::InsertPicture)->isChecked());
        }
        // There is exactly one prompt per failing case, and none beyond them.
        QCOMPARE(h.prompter.prompts().size(), std::size_t{4});
        // Cancelling the file dialog asks nothing; the command again leaves picture insert mode.
        h.frame->action(CommandId::InsertPicture)->trigger();
        QCOMPARE(h.prompter.prompts().size(), std::size_t{4});
        QVERIFY(!h.frame->view().insertKind());
        // A valid small file enters the mode, so the next trigger can show that the command
        // toggles it off.
        QVERIFY(QImage(4, 4, QImage::Format_RGB888).save(QString::fromStdString(h.Path("small.bmp"))));
        h.files.pictures.push_back(h.Path("small.bmp"));
        h.frame->action(CommandId::InsertPicture)->trigger();
        QCOMPARE(h.frame->view().insertKind(), std::optional(ElementKind::DoVuzaPic));
        h.frame->action(CommandId::InsertPicture)->trigger();
        QVERIFY(!h.frame->view().insertKind());
        QVERIFY(h.files.pictures.empty());
        // With no insert mode left, a press on the canvas places nothing, and the bytes still
        // match those from before the text command.
        QTest::mouseClick(&h.frame->view().canvasArea(), Qt::LeftButton, {}, {10, 10});
        QCOMPARE(h.ProjectBytes(), start);
        QCOMPARE(h.doc().undoStack().count(), 0);
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::PictureInsertTest)
#include "picture_insert_test.moc"
