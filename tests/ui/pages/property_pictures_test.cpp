// Pictures of the property pages and the alarm-list dialog, filled from the example project, in
// build/pictures for a person to look at.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <memory>

#include "frame_harness.h"
#include "json/project_json.h"
#include "project/main_view.h"
#include "project/project.h"
#include "project/project_file.h"
#include "support/file_io.h"
#include "ui/app/dorva_view.h"
#include "ui/dialogs/alarm_list_dialog.h"
#include "ui/pages/property_area.h"
#include "ui_test_paths.h"

using kelvo::CProject;

// Two ways of taking pictures: elementPages opens the example in a frame and grabs the whole
// window once per element kind, and alarmListDialog builds the dialog straight from a parsed
// example with no frame around it.
class PropertyPicturesTest : public QObject {
    Q_OBJECT

    static std::unique_ptr<CProject> Demo() {
        // Each call parses the example again and returns a new project, so the two tests share no
        // project state.
        const kelvo::Bytes text = kelvo::ReadFileBytes(kelvo::test_paths::Source("examples/demo.json"));
        return kelvo::ProjectFromJson(nlohmann::json::parse(text.begin(), text.end()));
    }

    // Creates the folder on each call; QDir::mkpath also succeeds when the folder is already
    // there.
    static QString Folder() {
        const QString dir = kelvo::ui_test::QBinary("pictures");
        QDir().mkpath(dir);
        return dir;
    }

    // A QVERIFY that fails here returns from this helper only, so the test is marked failed, but
    // the caller goes on with its next line.
    static void Save(QWidget& widget, const char* name) {
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(widget.grab().save(Folder() + "/" + name));
    }

private slots:
    // The page of the first element of each kind in the example, shown in the editor's window.
    void elementPages() {
        kelvo::ui_test::FrameHarness h;
        auto demo = Demo();
        h.dir.Write("demo.wsw", kelvo::WriteProject(*demo));
        QVERIFY(h.frame->OpenFile(h.Path("demo.wsw")));
        // The panel's glyphs, so that texts show as the panel draws them.
        h.frame->view().LoadFonts(kelvo::test_paths::Binary("bin/QeRovakCh.dll"),
                                  kelvo::test_paths::Binary("bin/QeRovakEn.dll"));
        // The size is set before show, so the first exposed frame already has this layout.
        h.frame->resize(1024, 700);
        h.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.frame.get()));
        const struct {
            const char* className;
            const char* file;
        } kinds[] = {{"CDynamic", "dynamic_page.png"},
                     {"CFunction", "function_key_page.png"},
                     {"CBar", "bar_page.png"},
                     {"CTide", "trend_page.png"},
                     {"CDoVuzaPic", "picture_page.png"}};
        CProject& project = h.project();
        for (const auto& kind : kinds) {
            bool found = false;
            for (std::size_t s = 0; s < project.screens.size() && !found; ++s) {
                auto& elements = project.screens[s]->elements;
                for (std::size_t i = 0; i < elements.size() && !found; ++i) {
                    // Only the first element of each kind is used; the loops stop once found is
                    // set.
                    if (std::string_view(elements[i]->ClassName()) != kind.className) continue;
                    // The selected element is the head of its screen's list.
                    std::rotate(elements.begin(), elements.begin() + static_cast<std::ptrdiff_t>(i),
                                elements.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                    // Here the element is moved to the head before the screen is shown, so the
                    // screen is drawn with the new order and index 0 is the found element.
                    h.frame->view().ShowScreen(static_cast<int>(s));
                    h.frame->view().SetSelectedElement(0);
                    found = true;
                }
            }
            QVERIFY2(found, kind.className);
            // Only the frame is saved, with the property page as part of it.
            QVERIFY(h.frame->grab().save(Folder() + "/" + kind.file));
        }
    }

    void alarmListDialog() {
        const auto demo = Demo();
        // Stops the test before the dialog is built when the example has no alarm texts.
        QVERIFY(!demo->alarmList.texts.empty());
        kelvo::ui::CAlarmListDialog dialog(demo->alarmList, demo->Context());
        // The editor is opened before Save shows the dialog, so the picture is taken with it open.
        dialog.OpenEditor(1);
        Save(dialog, "alarm_list_dialog.png");
    }
};

QTEST_MAIN(PropertyPicturesTest)
#include "property_pictures_test.moc"
