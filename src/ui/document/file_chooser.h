#pragma once
#include <optional>
#include <string>

namespace kelvo::ui {

// Asks the user for a file name (projects, bitmaps); the editor uses file dialogs, tests answer directly.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::string> OpenProjectName() = 0;
    virtual std::optional<std::string> SaveProjectName() = 0;
    // An old project (".olp") to import; none where the chooser offers no such dialog.
    virtual std::optional<std::string> OldProjectName() { return std::nullopt; }
    // A bitmap to insert as a picture; none where the chooser offers no such dialog.
    virtual std::optional<std::string> PictureName() { return std::nullopt; }
};

}  // namespace kelvo::ui
