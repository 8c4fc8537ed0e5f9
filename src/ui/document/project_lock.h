#pragma once
#include <memory>
#include <string>

class QLockFile;

namespace kelvo::ui {

// The lock file beside an open project (".name.lock"), so that a second editor learns that the
// project is in use instead of silently undoing the first one's saves. The project file itself
// is never touched. A lock whose owner is gone (the process ended, also by a crash) is stale and
// taken over; a held lock never goes stale by age, however long the editor stays open.
class CProjectLock {
public:
    enum class Outcome {
        Taken,        // this editor holds the project now
        HeldByOther,  // a live editor holds it: Holder() says who
        NotPossible,  // no lock can be made there (a read-only folder): the project opens unguarded
    };

    explicit CProjectLock(const std::string& projectPath);
    ~CProjectLock();
    CProjectLock(CProjectLock&&) noexcept;
    CProjectLock& operator=(CProjectLock&&) noexcept;

    Outcome TryTake();
    bool held() const;
    // "用户 u, 主机 h, 进程 1234 (kelvo)" of the holder, as far as its lock file tells.
    std::string Holder() const;
    const std::string& projectPath() const { return projectPath_; }

    static std::string LockPathFor(const std::string& projectPath);

private:
    std::string projectPath_;
    std::unique_ptr<QLockFile> file_;
};

}  // namespace kelvo::ui
