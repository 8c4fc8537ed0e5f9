#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace kelvo {

// The recent-file list: newest first, no repeats, at most four entries.
class RecentFiles {
public:
    static constexpr std::size_t kMaxEntries = 4;

    RecentFiles() = default;
    // Keeps the first kMaxEntries distinct, non-empty entries of a stored list.
    explicit RecentFiles(const std::vector<std::string>& stored);

    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

}  // namespace kelvo
