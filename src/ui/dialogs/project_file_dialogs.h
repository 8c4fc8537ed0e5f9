#pragma once
#include "ui/document/file_chooser.h"

class QWidget;

namespace kelvo::ui {

// The file dialogs of the open, save-as, import and insert-picture commands.
class ProjectFileDialogs : public FileChooser {
public:
    explicit ProjectFileDialogs(QWidget* parent) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::string> OpenProjectName() override;
    std::optional<std::string> OldProjectName() override;
    std::optional<std::string> SaveProjectName() override;
    std::optional<std::string> PictureName() override;

private:
    QWidget* parent_;
};

}  // namespace kelvo::ui
