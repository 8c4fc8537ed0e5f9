#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "project/project.h"

namespace kelvo::cli {

// A command that cannot do its work: main prints the one-line message and exits non-zero.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& what, int code = 1) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

std::unique_ptr<CProject> LoadProjectOrFail(const std::string& path);
nlohmann::json LoadJsonOrFail(const std::string& path);
// Writes the whole output or nothing (atomically); failures become CommandError.
void WriteOutputOrFail(const std::string& path, std::span<const std::uint8_t> data);
void WriteOutputOrFail(const std::string& path, const std::string& text);
void SaveProjectOrFail(const std::string& path, CProject& project);

}  // namespace kelvo::cli
