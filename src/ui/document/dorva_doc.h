#pragma once
#include <QObject>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <string>

#include "project/project.h"
#include "ui/document/document_change.h"
#include "ui/document/edit_session.h"
#include "ui/document/file_watch.h"
#include "ui/document/project_claim.h"

namespace kelvo {
class Prompter;
}

namespace kelvo::ui {

class FileChooser;

// The open project, its path, its undo stack and the edit session over it. The stack's clean state is the modified
// flag; every change of the project goes through the stack and is announced as a DocumentChange.
class CDorvaDoc : public QObject {
    Q_OBJECT
public:
    // Steps kept for undo; the oldest go first, so memory stays bounded in a long session.
    static constexpr int kUndoLimit = 1000;

    CDorvaDoc(Prompter& prompter, FileChooser& files, QObject* parent = nullptr);

    CProject& project() { return *project_; }
    const CProject& project() const { return *project_; }
    const std::string& path() const { return path_; }
    QUndoStack& undoStack() { return undoStack_; }
    // The screen shown, the selection and insert mode: what the canvas, pages and commands edit.
    CEditSession& session() { return session_; }
    const CEditSession& session() const { return session_; }
    bool IsModified() const { return !undoStack_.isClean(); }
    std::string Title() const;
    // Opened while another editor holds the file: saving goes to save as.
    bool readOnly() const { return claim_ && claim_->readOnly; }
    CFileWatch& fileWatch() { return watch_; }

    // The save-changes prompt: true when the caller may go on.
    bool SaveModified();
    // Saves under the path, or asks for one when there is none or the project is read-only.
    bool Save();
    // Asks for a name; an existing file (also one that ".wsw" was added to) is replaced only
    // on Yes.
    bool SaveAs();
    // Refused when another editor holds `path`; asks before replacing what another program
    // wrote to the open file since it was read.
    bool SaveTo(const std::string& path);
    // Before another command writes `path` (the import), the lock check a save makes: a claim
    // to keep until the write is done (one that takes nothing when this editor holds the file
    // already); nothing, with a message naming the holder, when another editor holds it.
    std::optional<ProjectClaim> ClaimForWrite(const std::string& path);
    // Pre-check, lock, then read into a fresh project; the open project stays when any fails.
    bool Open(const std::string& path);
    // Another program wrote the open file: offers to read it again, which replaces the
    // project (not an undo step); asks with No first when there are unsaved changes.
    bool OfferReload();
    // Puts a new project in place (new, open): the undo stack starts empty and clean.
    void Replace(std::unique_ptr<CProject> project, const std::string& path);
    // A project that is not what its file holds (restored, imported): modified until saved,
    // and no undo step leads back to a clean state.
    void MarkModified() { undoStack_.resetClean(); }

    // Takes ownership; the command's first redo runs at once.
    void Push(QUndoCommand* command) { undoStack_.push(command); }
    void Announce(const DocumentChange& change) { emit changed(change); }

signals:
    void changed(const kelvo::ui::DocumentChange& change);
    // A file was opened or saved under `path` (for the recent-file list).
    void fileUsed(const QString& path);

private:
    void SetPath(const std::string& path);
    // The open file is now `path`, held by `claim`, and the document holds what `stamp` saw.
    void Hold(ProjectClaim claim, const std::string& path, const FileStamp& stamp);
    bool ConfirmChangedOnDisk(const std::string& path);
    bool Holds(const std::string& path) const;

    Prompter& prompter_;
    FileChooser& files_;
    std::unique_ptr<CProject> project_;
    std::string path_;
    QUndoStack undoStack_;
    CEditSession session_{project_};
    std::optional<ProjectClaim> claim_;
    CFileWatch watch_;
    bool offeringReload_ = false;
};

}  // namespace kelvo::ui
