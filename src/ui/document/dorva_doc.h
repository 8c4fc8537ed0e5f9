#pragma once
#include <QObject>
#include <QUndoStack>
#include <memory>
#include <string>

#include "project/project.h"
#include "ui/document/document_change.h"
#include "ui/document/edit_session.h"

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

    // The save-changes prompt: true when the caller may go on.
    bool SaveModified();
    // Saves under the path, or asks for one when there is none.
    bool Save();
    bool SaveAs();
    bool SaveTo(const std::string& path);
    // Pre-check, then read into a fresh project; the open project stays when either fails.
    bool Open(const std::string& path);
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

    Prompter& prompter_;
    FileChooser& files_;
    std::unique_ptr<CProject> project_;
    std::string path_;
    QUndoStack undoStack_;
    CEditSession session_{project_};
};

}  // namespace kelvo::ui
