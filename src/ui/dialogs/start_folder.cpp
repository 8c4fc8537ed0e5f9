/*
 * Picks a file dialog's start folder: the current document's folder when a document path exists,
 * otherwise the last chosen folder kept in QSettings.
 */
#include "ui/dialogs/start_folder.h"

#include <QFileInfo>
#include <QSettings>

namespace kelvo::ui {
namespace {

const QString kLastFolderKey = QStringLiteral("Layout/lastFolder");

}  // namespace

QString StartFolder::Folder() const {
    const std::string document = documentPath_ ? documentPath_() : std::string();
    if (!document.empty()) return QFileInfo(QString::fromStdString(document)).absolutePath();
    return settings_.value(kLastFolderKey).toString();
}

void StartFolder::Chosen(const QString& file) {
    // An empty name, as from a cancelled dialog, keeps the stored folder.
    if (!file.isEmpty()) settings_.setValue(kLastFolderKey, QFileInfo(file).absolutePath());
}

}  // namespace kelvo::ui
