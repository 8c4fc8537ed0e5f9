// Pictures of the property pages and the alarm-list dialog, filled from the example project, in
// build/pictures for a person to look at.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <memory>

#include "cli/project_json.h"
#include "project/project.h"
#include "support/file_io.h"
#include "ui/dialogs/alarm_list_dialog.h"

using kelvo::CProject;

class PropertyPicturesTest : public QObject {
    Q_OBJECT

    static std::unique_ptr<CProject> Demo() {
        const kelvo::Bytes text = kelvo::ReadFileBytes(KELVO_SOURCE_DIR "/examples/demo.json");
        return kelvo::ProjectFromJson(nlohmann::json::parse(text.begin(), text.end()));
    }

    static QString Folder() {
        const QString dir = QStringLiteral(KELVO_BINARY_DIR "/pictures");
        QDir().mkpath(dir);
        return dir;
    }

    static void Save(QWidget& widget, const char* name) {
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(widget.grab().save(Folder() + "/" + name));
    }

private slots:
    void alarmListDialog() {
        const auto demo = Demo();
        QVERIFY(!demo->alarmList.texts.empty());
        kelvo::ui::CAlarmListDialog dialog(demo->alarmList, demo->Context());
        dialog.OpenEditor(1);
        Save(dialog, "alarm_list_dialog.png");
    }
};

QTEST_MAIN(PropertyPicturesTest)
#include "property_pictures_test.moc"
