/*
 * Shared helpers for the command-line tools. Each load, read, parse and write helper turns its
 * library's error into a CommandError with a one-line message: a failed load, a FileError, a
 * JsonError or a returned text. Standard output runs through one StandardOutputBuffer that is
 * never destroyed and that GuardStandardStreams installs first in main. FinishStandardOutput then
 * flushes and turns any recorded write error into a CommandError.
 */
#include "cli/cli_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/standard_output.h"
#include "json/json_error.h"
#include "json/project_json.h"
#include "project/project_file.h"

namespace kelvo::cli {
namespace {

// Installed in front of std::cout by GuardStandardStreams. Never destroyed: std::cout flushes it
// once more after every other static object is gone.
StandardOutputBuffer& OutputBuffer() {
    static auto* const buffer = new StandardOutputBuffer;
    return *buffer;
}

}  // namespace

std::unique_ptr<CProject> LoadProjectOrFail(const std::string& path) {
    auto load = LoadProjectFile(path);
    // A null project means the load failed, and its error text becomes the command's message.
    if (!load.project) throw CommandError(load.error);
    return std::move(load.project);
}

Bytes ReadInputOrFail(const std::string& path, ReadLimit limit) {
    try {
        return ReadFileBytes(path, limit);
    } catch (const FileError& e) {
        throw CommandError(e.what());
    }
}

nlohmann::json LoadJsonOrFail(const std::string& path) {
    const Bytes bytes = ReadInputOrFail(path, kJsonFileLimit);
    try {
        return ParseProjectJson(bytes);
    } catch (const JsonError& e) {
        // The quoted path goes in front of the parser's message so the user sees which input was
        // bad.
        throw CommandError("\"" + path + "\": " + e.what());
    }
}

void WriteOutputOrFail(const std::string& path, std::span<const std::uint8_t> data) {
    if (path == kStandardOutput) {
        // Written and checked at once, so that nothing is reported as written when it was not.
        std::cout.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        FinishStandardOutput();
        return;
    }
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
    // Standard output receives the serialized project bytes directly instead of going through
    // SaveProjectFile.
    if (path == kStandardOutput) return WriteOutputOrFail(path, WriteProject(project));
    const std::string error = SaveProjectFile(path, project);
    if (!error.empty()) throw CommandError(error);
}

std::ostream& ReportStream(const std::string& outputPath) {
    return outputPath == kStandardOutput ? std::cerr : std::cout;
}

void GuardStandardStreams() {
    std::cout.rdbuf(&OutputBuffer());
    for (int fd = 0; fd <= 2; ++fd) {
        // Only a descriptor that fcntl reports closed (EBADF) is filled; open ones and other
        // errors are left alone.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The wrong direction on purpose: reading or writing it fails as on a closed descriptor.
        const int spare = ::open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY));
        // If open fails, the slot stays closed. If open already landed on fd, as the lowest free
        // number, no dup is needed.
        if (spare >= 0 && spare != fd) {
            ::dup2(spare, fd);
            ::close(spare);
        }
    }
}

void FinishStandardOutput() {
    std::cout.flush();
    int error = OutputBuffer().error();
    // Success needs both a zero recorded error and a good stream; when the stream failed but the
    // buffer recorded nothing, EIO is named as the reason.
    if (error == 0 && std::cout.good()) return;
    // Clears the failure state before throwing, so the stream can be written again afterwards.
    std::cout.clear();
    throw CommandError(std::string("cannot write to standard output: ") + std::strerror(error != 0 ? error : EIO));
}

}  // namespace kelvo::cli
