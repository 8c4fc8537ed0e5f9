#include "ui/document/file_watch.h"

#include <QFileInfo>

namespace kelvo::ui {

CFileWatch::CFileWatch(QObject* parent) : QObject(parent) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    // A save by another program may come in several writes, or as a new file renamed over the
    // old one (which ends the watch of the old file): the folder is watched as well.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { quiet_.start(); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { quiet_.start(); });
    connect(&quiet_, &QTimer::timeout, this, &CFileWatch::Examine);
}

void CFileWatch::Watch(const std::string& path, const FileStamp& stamp) {
    Stop();
    path_ = path;
    stamp_ = stamp;
    shown_ = stamp;
    Follow();
}

void CFileWatch::Stop() {
    quiet_.stop();
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    path_.clear();
}

void CFileWatch::Follow() {
    if (path_.empty()) return;
    const QString file = QString::fromStdString(path_);
    const QString folder = QFileInfo(file).absolutePath();
    if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
    if (!watcher_.files().contains(file) && QFileInfo::exists(file)) watcher_.addPath(file);
}

DiskChange CFileWatch::Check() const { return CompareStamps(stamp_, StampFile(path_)); }

void CFileWatch::Dismiss() { shown_ = StampFile(path_); }

void CFileWatch::Examine() {
    if (path_.empty()) return;
    Follow();
    const FileStamp now = StampFile(path_);
    if (!ReplacingNeedsQuestion(CompareStamps(stamp_, now)) || CompareStamps(shown_, now) == DiskChange::Unchanged ||
        CompareStamps(shown_, now) == DiskChange::Touched) {
        return;
    }
    shown_ = now;
    emit changedOnDisk();
}

}  // namespace kelvo::ui
