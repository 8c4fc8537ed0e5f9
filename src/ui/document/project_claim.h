#pragma once
#include <optional>
#include <string>

#include "ui/document/project_lock.h"

namespace kelvo {
class Prompter;
}

namespace kelvo::ui {

// An editor's hold on a project file: its lock (held, or not possible there) and whether the
// user chose to open it read-only because another editor holds it.
struct ProjectClaim {
    CProjectLock lock;
    bool readOnly = false;
};

// Before an open: takes the lock, or says who holds it and asks for read-only (Yes) or not at
// all (No). Nothing when the user does not open the project.
std::optional<ProjectClaim> ClaimForOpen(const std::string& path, Prompter& prompter);

// Before a save to a file this editor does not hold: takes its lock; nothing, with a message
// naming the holder, when another editor holds it.
std::optional<ProjectClaim> ClaimForSave(const std::string& path, Prompter& prompter);

}  // namespace kelvo::ui
