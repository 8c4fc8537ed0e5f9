#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "image/image_format.h"
#include "project/project.h"
#include "support/file_io.h"

namespace kelvo::cli {

// A command that cannot do its work: main prints the one-line message and exits non-zero.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& what, int code = 1) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// An image of the largest size, padded to a whole number of 4-byte words as it is sent.
inline constexpr ReadLimit kImageFileLimit{(image_format::kMaxImageSize + 3) / 4 * 4, "a download image"};

// The output name that means standard output, for the commands that write bytes.
inline constexpr std::string_view kStandardOutput = "-";

std::unique_ptr<CProject> LoadProjectOrFail(const std::string& path);
nlohmann::json LoadJsonOrFail(const std::string& path);
Bytes ReadInputOrFail(const std::string& path, ReadLimit limit);
// Writes the whole output or nothing (atomically), or to standard output for "-"; failures
// become CommandError.
void WriteOutputOrFail(const std::string& path, std::span<const std::uint8_t> data);
void WriteOutputOrFail(const std::string& path, const std::string& text);
void SaveProjectOrFail(const std::string& path, CProject& project);

// Where a command's report goes: standard error when its output is standard output.
std::ostream& ReportStream(const std::string& outputPath);

// Puts std::cout in front of a buffer that keeps the reason of a failed write, and occupies the
// descriptors 0, 1 and 2 when the program was started with one of them closed, so that no file
// opened later takes its place; a closed standard output then fails every write. First in main.
void GuardStandardStreams();
// Flushes standard output; a failed write (full disk, closed pipe or descriptor) is a
// CommandError naming the system's reason.
void FinishStandardOutput();

}  // namespace kelvo::cli
