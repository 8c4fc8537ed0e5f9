#pragma once
#include <memory>
#include <span>
#include <string>

#include "project/project.h"
#include "support/bytes.h"
#include "support/file_io.h"

namespace kelvo {

class Prompter;

// A real project is a few hundred kilobytes at most; a file past this is not read at all.
inline constexpr ReadLimit kProjectFileLimit{16u << 20, "a project file"};

// The pre-check made before a project file is opened: a readable file that is neither empty nor
// too large, then lead byte, magic and format marker. Tells the failure through the prompter;
// true when the file may be read.
bool CheckProjectFile(const std::string& path, Prompter& prompter);

struct ProjectCheck {
    bool ok = false;
    Failure failure;    // why not, for the editor
    std::string error;  // the same in English
};
ProjectCheck PreCheckProjectFile(const std::string& path);

// The whole project file, always in the newest layout (format version 13); the project is left as
// it is.
Bytes WriteProject(const CProject& project);

// Reads a project file's bytes into a fresh project; raises FormatError on bad input.
std::unique_ptr<CProject> ReadProject(std::span<const std::uint8_t> data);

// An independent copy of every stored field, made by writing and reading the records.
std::unique_ptr<CProject> CopyProject(const CProject& project);

struct ProjectLoad {
    std::unique_ptr<CProject> project;  // null on failure
    std::string error;                  // names the file and what is wrong
    Failure failure;                    // the same by id
};

// Reads and parses a project file; the caller swaps it in only on success.
ProjectLoad LoadProjectFile(const std::string& path);

// Saves atomically; returns an empty string on success, otherwise the reason (and, where
// `failure` is given, the reason by id). After a save the project has the format version of its
// file; a failed save leaves it untouched.
std::string SaveProjectFile(const std::string& path, CProject& project, Failure* failure = nullptr);

}  // namespace kelvo
