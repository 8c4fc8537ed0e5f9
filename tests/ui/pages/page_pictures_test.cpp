// Pictures of the text, register and light pages filled from the example project, in the build
// folder for a person to look at.
#include <QDir>

#include "json/project_json.h"
#include "page_harness.h"
#include "project/project_file.h"
#include "support/file_io.h"
#include "ui_test_paths.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

class PagePicturesTest : public QObject {
    Q_OBJECT
private slots:
    void eachPageFilledFromTheExample() {
        // The example goes from JSON to a project, is written as a .wsw file and opened through
        // the frame, so the pages show a project loaded the way the editor opens files.
        const Bytes json = ReadFileBytes(test_paths::Source("examples/demo.json"), {1u << 20, "the example project"});
        std::unique_ptr<CProject> example = ProjectFromJson(ParseProjectJson(json));
        FrameHarness h;
        h.dir.Write("demo.wsw", WriteProject(*example));
        QVERIFY(h.frame->OpenFile(h.Path("demo.wsw")));
        h.frame->resize(1000, 900);
        h.frame->show();
        // Waiting for exposure makes grab() draw the window after it is laid out at 1000 by 900,
        // not before it first appears.
        QVERIFY(QTest::qWaitForWindowExposed(h.frame.get()));
        const QString dir = QBinary("pictures");
        QDir().mkpath(dir);

        const struct {
            const char* className;
            const char* file;
        } pages[] = {{"CChars", "text_page.png"}, {"CRegister", "register_page.png"}, {"CLight", "light_page.png"}};
        for (const auto& page : pages) {
            bool shown = false;
            // Screens and elements are searched in order, and both loops stop at the first element
            // whose class name matches.
            for (std::size_t s = 0; s < h.project().screens.size() && !shown; ++s) {
                auto& list = h.project().screens[s]->elements;
                for (std::size_t i = 0; i < list.size() && !shown; ++i) {
                    if (std::string_view(list[i]->ClassName()) != page.className) continue;
                    // The screen is shown before the rotate and the selection, so selecting index
                    // 0 acts on the screen that holds the found element.
                    h.frame->view().ShowScreen(static_cast<int>(s));
                    // Rotating [begin, i+1) around i moves element i to the front and shifts the
                    // ones before it back by one, keeping their order; with i = 2, [A,B,C,D]
                    // becomes [C,A,B,D].
                    std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i),
                                list.begin() + static_cast<std::ptrdiff_t>(i) + 1);  // selected is the head
                    h.frame->view().SetSelectedElement(0);
                    shown = true;
                }
            }
            // Fails with the class name as message when no screen holds an element of that class.
            QVERIFY2(shown, page.className);
            QWidget* current = h.frame->view().propertyArea().currentWidget();
            const QString path = dir + QLatin1Char('/') + QLatin1String(page.file);
            // Two pictures per class: the property page on its own, and the whole frame under the
            // same file name with the prefix "frame_".
            QVERIFY(current->grab().save(path));
            QVERIFY(h.frame->grab().save(dir + QStringLiteral("/frame_") + QLatin1String(page.file)));
            qInfo("%s: %s", page.className, qPrintable(path));
        }
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::PagePicturesTest)
#include "page_pictures_test.moc"
#include "ui_test_paths.h"
