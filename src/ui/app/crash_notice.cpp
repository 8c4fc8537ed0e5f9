/*
 * Shows the crash notice at most once per report. UnshownCrashReport compares the dump folder
 * against the report name saved in the settings; when there is a new report, its name is saved and
 * flushed before anything is shown. The text then goes either to the prompter or to a warning box.
 * The box has an extra button that opens the dump folder.
 */
#include "ui/app/crash_notice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include "app/crash_report_notice.h"
#include "app/document_rules.h"
#include "support/prompter.h"
#include "ui/app/standard_buttons.h"
#include "ui/widgets/core_text.h"

namespace kelvo::ui {
namespace {

const QString kLastShownKey = QStringLiteral("Crash/lastShownReport");

}  // namespace

bool ShowCrashNotice(const std::filesystem::path& dumpFolder, QSettings& settings, Prompter* answering,
                     QWidget* parent) {
    const auto report = UnshownCrashReport(dumpFolder, settings.value(kLastShownKey).toString().toStdString());
    if (!report) return false;
    // Marked first: a notice that itself fails is not shown at every start.
    settings.setValue(kLastShownKey, QString::fromStdString(report->filename().string()));
    // sync writes the mark to storage at once, so a run that dies while the notice is up still
    // counts the report as shown.
    settings.sync();
    const std::string text = CrashNoticeText(*report);
    // When a prompter is given, the message box and the folder button are skipped entirely, but
    // the report still counts as told.
    if (answering) {
        answering->Message(text, DocumentRules::kAppTitle, MessageIcon::Warning);
        return true;
    }
    QMessageBox box(QMessageBox::Warning, AppCaption(), CoreText(text), QMessageBox::Ok, parent);
    ChineseButtonTexts(box);
    QPushButton* open = box.addButton(QCoreApplication::translate("MainFrame", "打开文件夹"), QMessageBox::ActionRole);
    box.exec();
    // Only the added button opens the folder; Ok or closing the box leaves it closed.
    if (box.clickedButton() == open) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(dumpFolder.string())));
    }
    return true;
}

}  // namespace kelvo::ui
