#include "ui/dialogs/project_file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "app/document_rules.h"
#include "ui/widgets/core_text.h"

namespace kelvo::ui {
namespace {

QString ProjectFilter() { return QCoreApplication::translate("Dialogs", "Kelvo 画面数据文件 (*.wsw *.evp)"); }
QString OldProjectFilter() { return QCoreApplication::translate("Dialogs", "Kelvo 旧工程数据文件 (*.olp)"); }
QString AllFilter() { return QCoreApplication::translate("Dialogs", "所有文件 (*)"); }

}  // namespace

std::optional<std::string> ProjectFileDialogs::Chosen(const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    if (folder_) folder_->Chosen(name);
    return name.toStdString();
}

std::optional<std::string> ProjectFileDialogs::OldProjectName() {
    return Chosen(QFileDialog::getOpenFileName(parent_, QString(), Folder(), OldProjectFilter() + ";;" + AllFilter()));
}

std::optional<std::string> ProjectFileDialogs::OpenProjectName() {
    return Chosen(QFileDialog::getOpenFileName(parent_, QString(), Folder(), ProjectFilter() + ";;" + AllFilter()));
}

std::optional<std::string> ProjectFileDialogs::SaveProjectName() {
    const QString caption = CoreText(DocumentRules::kSaveAsCaption);
    // The document asks about replacing once ".wsw" is added, so the name it checks is the final one.
    return Chosen(QFileDialog::getSaveFileName(parent_, caption, Folder(),
                                               QCoreApplication::translate("Dialogs", "Kelvo 画面数据文件 (*.wsw)"),
                                               nullptr, QFileDialog::DontConfirmOverwrite));
}

std::optional<std::string> ProjectFileDialogs::PictureName() {
    // QImage reads PNG as well as the Windows bitmaps the panel's pictures come from.
    return Chosen(QFileDialog::getOpenFileName(parent_, QString(), Folder(),
                                               QStringLiteral("bmp(*.bmp);;png(*.png);;") + AllFilter()));
}

}  // namespace kelvo::ui
