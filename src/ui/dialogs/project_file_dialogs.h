#pragma once
#include "ui/document/file_chooser.h"

class QWidget;

namespace kelvo::ui {

// The project file dialogs of the open and save-as commands.
class ProjectFileDialogs : public FileChooser {
public:
    explicit ProjectFileDialogs(QWidget* parent) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::string> OpenProjectName() override;
    std::optional<std::string> OldProjectName() override;
    std::optional<std::string> SaveProjectName() override;

private:
    QWidget* parent_;
};

}  // namespace kelvo::ui
