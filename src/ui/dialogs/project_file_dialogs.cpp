#include "ui/dialogs/project_file_dialogs.h"

#include <QFileDialog>

#include "app/document_rules.h"

namespace kelvo::ui {
namespace {

const QString kProjectFilter = QStringLiteral("Kelvo 画面数据文件 (*.wsw *.evp)");
const QString kOldProjectFilter = QStringLiteral("Kelvo 旧工程数据文件 (*.olp)");
const QString kAllFilter = QStringLiteral("所有文件 (*)");

}  // namespace

std::optional<std::string> ProjectFileDialogs::Chosen(const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    if (folder_) folder_->Chosen(name);
    return name.toStdString();
}

std::optional<std::string> ProjectFileDialogs::OldProjectName() {
    return Chosen(QFileDialog::getOpenFileName(parent_, QString(), Folder(), kOldProjectFilter + ";;" + kAllFilter));
}

std::optional<std::string> ProjectFileDialogs::OpenProjectName() {
    return Chosen(QFileDialog::getOpenFileName(parent_, QString(), Folder(), kProjectFilter + ";;" + kAllFilter));
}

std::optional<std::string> ProjectFileDialogs::SaveProjectName() {
    const QString caption = QString::fromUtf8(DocumentRules::kSaveAsCaption.data(),
                                              static_cast<qsizetype>(DocumentRules::kSaveAsCaption.size()));
    // The document asks about replacing once ".wsw" is added, so the name it checks is the final one.
    return Chosen(QFileDialog::getSaveFileName(parent_, caption, Folder(), QStringLiteral("Kelvo 画面数据文件 (*.wsw)"),
                                               nullptr, QFileDialog::DontConfirmOverwrite));
}

std::optional<std::string> ProjectFileDialogs::PictureName() {
    // QImage reads PNG as well as the Windows bitmaps the panel's pictures come from.
    return Chosen(QFileDialog::getOpenFileName(parent_, QString(), Folder(),
                                               QStringLiteral("bmp(*.bmp);;png(*.png);;") + kAllFilter));
}

}  // namespace kelvo::ui
