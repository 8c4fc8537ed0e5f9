/*
 * TempDir makes an empty folder under the system temporary path when constructed and removes it
 * with its contents when destroyed. Write and Read work on files inside it by name.
 */
#pragma once
// A fresh folder for one test, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/bytes.h"
#include "support/file_io.h"

namespace kelvo::image_test {

class TempDir {
public:
    TempDir() {
        // The process id and a counter shared by all instances keep apart the folders of parallel
        // test processes and of one test's several TempDirs.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("kelvo-image-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A leftover folder with the same name is cleared first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    void Write(std::string_view name, std::string_view text) const {
        // The stream is a temporary, so the file is closed and complete when the statement ends.
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    void Write(std::string_view name, const Bytes& bytes) const {
        std::ofstream(path_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Read(std::string_view name) const { return ReadFileBytes((path_ / name).string()); }

private:
    std::filesystem::path path_;
};

}  // namespace kelvo::image_test
