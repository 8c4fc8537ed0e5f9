#pragma once
#include <optional>
#include <string>

namespace kelvo::ui {

// Asks the user for a project file name; the editor uses file dialogs, tests answer directly.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::string> OpenProjectName() = 0;
    virtual std::optional<std::string> SaveProjectName() = 0;
};

}  // namespace kelvo::ui
