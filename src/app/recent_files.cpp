/*
 * Keeps a newest-first path list capped at kMaxEntries; adding a path already listed moves it to
 * the front.
 */
#include "app/recent_files.h"

#include <algorithm>

namespace kelvo {

RecentFiles::RecentFiles(const std::vector<std::string>& stored) {
    // Walking the stored list backwards while each Add goes to the front keeps the stored order; a
    // repeat ends at its earliest position.
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
        if (!it->empty()) Add(*it);
    }
}

void RecentFiles::Add(const std::string& path) {
    if (path.empty()) return;
    Remove(path);
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
}

void RecentFiles::Remove(const std::string& path) { std::erase(entries_, path); }

}  // namespace kelvo
