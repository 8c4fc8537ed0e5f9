/*
 * Guards a project file with a QLockFile beside it, hidden by a leading dot. The QLockFile sits in
 * a unique_ptr so the lock can be moved, and taking it is a single try that does not wait.
 */
#include "ui/document/project_lock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>

#include <filesystem>

namespace kelvo::ui {

CProjectLock::CProjectLock(const std::string& projectPath)
    : projectPath_(projectPath), file_(std::make_unique<QLockFile>(QString::fromStdString(LockPathFor(projectPath)))) {
    // An editor may stay open for days: only a dead owner makes a lock stale.
    file_->setStaleLockTime(0);
}

CProjectLock::~CProjectLock() = default;
CProjectLock::CProjectLock(CProjectLock&&) noexcept = default;
CProjectLock& CProjectLock::operator=(CProjectLock&&) noexcept = default;

std::string CProjectLock::LockPathFor(const std::string& projectPath) {
    const std::filesystem::path project(projectPath);
    // Example: /work/plant.wsw gives /work/.plant.wsw.lock.
    return (project.parent_path() / ("." + project.filename().string() + ".lock")).string();
}

CProjectLock::Outcome CProjectLock::TryTake() {
    // A lock this object already holds counts as taken, so calling TryTake again is harmless.
    if (file_->isLocked() || file_->tryLock(0)) return Outcome::Taken;
    // LockFailedError means another process holds the lock; any other error, such as an unwritable
    // folder, gives NotPossible.
    return file_->error() == QLockFile::LockFailedError ? Outcome::HeldByOther : Outcome::NotPossible;
}

bool CProjectLock::held() const { return file_->isLocked(); }

std::string CProjectLock::Holder() const {
    qint64 pid = 0;
    QString host;
    QString program;
    if (!file_->getLockInfo(&pid, &host, &program))
        return QCoreApplication::translate("Document", "(未知)").toStdString();
    // The user name is the owner of the lock file on disk, because the lock info gives only the
    // process, host and program.
    const QString user = QFileInfo(QString::fromStdString(LockPathFor(projectPath_))).owner();
    const QString text = QCoreApplication::translate("Document", "用户 %1, 主机 %2, 进程 %3 (%4)")
                             .arg(user.isEmpty() ? QStringLiteral("?") : user, host)
                             .arg(pid)
                             .arg(QFileInfo(program).fileName());
    return text.toStdString();
}

}  // namespace kelvo::ui
