#include "cli/cli_support.h"

#include "project/project_file.h"
#include "support/file_io.h"

namespace kelvo::cli {

std::unique_ptr<CProject> LoadProjectOrFail(const std::string& path) {
    auto load = LoadProjectFile(path);
    if (!load.project) throw CommandError(load.error);
    return std::move(load.project);
}

nlohmann::json LoadJsonOrFail(const std::string& path) {
    Bytes bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const FileError& e) {
        throw CommandError(e.what());
    }
    try {
        return nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::parse_error& e) {
        throw CommandError("\"" + path + "\" is not valid JSON: " + e.what());
    }
}

void WriteOutputOrFail(const std::string& path, std::span<const std::uint8_t> data) {
    try {
        WriteFileAtomically(path, data);
    } catch (const FileError& e) {
        throw CommandError(e.what());
    }
}

void WriteOutputOrFail(const std::string& path, const std::string& text) {
    WriteOutputOrFail(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void SaveProjectOrFail(const std::string& path, CProject& project) {
    const std::string error = SaveProjectFile(path, project);
    if (!error.empty()) throw CommandError(error);
}

}  // namespace kelvo::cli
