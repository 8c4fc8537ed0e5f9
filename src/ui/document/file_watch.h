#pragma once
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <string>

#include "support/file_stamp.h"

namespace kelvo::ui {

// Watches the open project's file for writes by other programs. Holds the stamp of what the
// document holds (as read or as last saved); a change on disk that differs from it, and that was
// not already shown, is announced once the file has been quiet for a moment.
class CFileWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 150;

    explicit CFileWatch(QObject* parent = nullptr);

    // Starts watching `path`, whose content the document now holds as `stamp`.
    void Watch(const std::string& path, const FileStamp& stamp);
    void Stop();
    const std::string& path() const { return path_; }
    // What the document holds of the file (as read or last saved).
    const FileStamp& stamp() const { return stamp_; }
    // The file on disk now, against what the document holds.
    DiskChange Check() const;
    // The user has seen the file as it is now and kept the document: no second announcement.
    void Dismiss();

signals:
    void changedOnDisk();

private:
    void Follow();
    void Examine();

    std::string path_;
    FileStamp stamp_;
    FileStamp shown_;  // the last disk state announced or dismissed
    QFileSystemWatcher watcher_;
    QTimer quiet_;
};

}  // namespace kelvo::ui
