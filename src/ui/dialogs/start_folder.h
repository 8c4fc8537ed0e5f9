#pragma once
#include <QString>
#include <functional>

class QSettings;

namespace kelvo::ui {

// Where a file dialog starts: the open document's folder, else the folder last chosen in one.
class StartFolder {
public:
    // `documentPath` gives the open document's file name (empty when it has none); the last
    // folder is kept in `settings`.
    StartFolder(std::function<std::string()> documentPath, QSettings& settings)
        : documentPath_(std::move(documentPath)), settings_(settings) {}

    QString Folder() const;
    // Notes the folder of a file the user chose.
    void Chosen(const QString& file);

private:
    std::function<std::string()> documentPath_;
    QSettings& settings_;
};

}  // namespace kelvo::ui
