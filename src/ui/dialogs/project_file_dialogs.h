#pragma once
#include "ui/dialogs/start_folder.h"
#include "ui/document/file_chooser.h"

class QWidget;

namespace kelvo::ui {

// The file dialogs of the open, save-as, import and insert-picture commands.
class ProjectFileDialogs : public FileChooser {
public:
    explicit ProjectFileDialogs(QWidget* parent) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    // The folder every dialog starts in; none: the working folder.
    void SetStartFolder(StartFolder* folder) { folder_ = folder; }
    std::optional<std::string> OpenProjectName() override;
    std::optional<std::string> OldProjectName() override;
    std::optional<std::string> SaveProjectName() override;
    std::optional<std::string> PictureName() override;

private:
    QString Folder() const { return folder_ ? folder_->Folder() : QString(); }
    std::optional<std::string> Chosen(const QString& name);

    QWidget* parent_;
    StartFolder* folder_ = nullptr;
};

}  // namespace kelvo::ui
