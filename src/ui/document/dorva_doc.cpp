/*
 * Holds the open project and runs its file operations: open, save, save-as and reload after
 * another program writes the file. Each write first secures a lock claim, then checks the watch
 * for outside writes, then writes. Only after that does it update the undo stack's clean state,
 * the claim, the watch and the path. Every successful load ends with Replace, which drops the old
 * claim and watch and resets the stack and session, then Hold, which installs the new claim and
 * watch. The prompter asks every question, and a declined question makes the method return false.
 */
#include "ui/document/dorva_doc.h"

#include <filesystem>

#include "app/document_rules.h"
#include "project/project_file.h"
#include "support/file_stamp.h"
#include "support/prompter.h"
#include "ui/document/file_chooser.h"

namespace kelvo::ui {
namespace {

// Equal strings match at once; otherwise equivalent compares the files on disk, and the error code
// keeps a missing file from throwing, so an error counts as not the same file.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return a == b || std::filesystem::equivalent(a, b, ec);
}

}  // namespace

CDorvaDoc::CDorvaDoc(Prompter& prompter, FileChooser& files, QObject* parent)
    : QObject(parent), prompter_(prompter), files_(files), project_(std::make_unique<CProject>()) {
    undoStack_.setUndoLimit(kUndoLimit);
    connect(&watch_, &CFileWatch::changedOnDisk, this, [this] { OfferReload(); });
}

std::string CDorvaDoc::Title() const { return DocumentRules::DocumentTitle(path_); }

bool CDorvaDoc::SaveModified() {
    if (!IsModified()) return true;
    const Answer answer = prompter_.Question(DocumentRules::SaveChangesQuestion(Title()), DocumentRules::kAppTitle,
                                             QuestionButtons::YesNoCancel);
    switch (DocumentRules::DecideSaveChanges(answer)) {
        case SaveChangesStep::Proceed: return true;
        case SaveChangesStep::SaveThenProceed: return Save();
        case SaveChangesStep::Stop: return false;
    }
    return false;
}

// A read-only claim means another editor holds the file, so even a known path goes through the
// name dialog.
bool CDorvaDoc::Save() { return path_.empty() || readOnly() ? SaveAs() : SaveTo(path_); }

bool CDorvaDoc::SaveAs() {
    const auto chosen = files_.SaveProjectName();
    if (!chosen || chosen->empty()) return false;
    // The dialog checked the name as typed; ".wsw" may make it another, existing file.
    const std::string path = DocumentRules::SaveAsPath(*chosen);
    std::error_code ec;
    if (std::filesystem::exists(path, ec) &&
        prompter_.QuestionWithDefault(DocumentRules::ReplaceQuestion(path), DocumentRules::kAppTitle,
                                      QuestionButtons::YesNo, Answer::No) != Answer::Yes) {
        return false;
    }
    return SaveTo(path);
}

bool CDorvaDoc::ConfirmChangedOnDisk(const std::string& path) {
    if (!ReplacingNeedsQuestion(watch_.Check())) return true;
    const bool yes = prompter_.QuestionWithDefault(DocumentRules::ChangedOnDiskQuestion(path), DocumentRules::kAppTitle,
                                                   QuestionButtons::YesNo, Answer::No) == Answer::Yes;
    // Yes dismisses the present disk state, so the watch does not announce it again right after
    // the save.
    if (yes) watch_.Dismiss();
    return yes;
}

bool CDorvaDoc::Holds(const std::string& path) const {
    // Only a writable claim on the same file counts; a read-only claim never lets a save skip the
    // lock check.
    return claim_ && !claim_->readOnly && SameFile(claim_->lock.projectPath(), path);
}

std::optional<ProjectClaim> CDorvaDoc::ClaimForWrite(const std::string& path) {
    // The lock object returned is newly built and never has TryTake called, so it takes nothing;
    // this editor's own claim keeps holding the file.
    if (Holds(path)) return ProjectClaim{CProjectLock(path), false};
    return ClaimForSave(path, prompter_);
}

bool CDorvaDoc::SaveTo(const std::string& path) {
    std::optional<ProjectClaim> claim;
    if (!Holds(path)) {
        claim = ClaimForSave(path, prompter_);
        if (!claim) return false;
    }
    // The file this document came from (also one restored after a crash, which holds no lock yet).
    if (SameFile(watch_.path(), path) && !ConfirmChangedOnDisk(path)) return false;
    Failure failure;
    const std::string error = SaveProjectFile(path, *project_, &failure);
    if (!error.empty()) {
        prompter_.Fail(failure, error);
        return false;
    }
    // Reached only after the file is written: a failed save leaves the document modified, with the
    // old claim, watch and path in place.
    undoStack_.setClean();
    if (claim) claim_ = std::move(claim);
    // The stamp is taken after the write, so the watch records this save as what the document
    // holds and not as an outside change.
    watch_.Watch(path, StampFile(path));
    SetPath(path);
    return true;
}

bool CDorvaDoc::Open(const std::string& path) {
    if (!CheckProjectFile(path, prompter_)) return false;
    // The file this editor holds already is opened again under the same lock.
    const bool again = claim_ && SameFile(claim_->lock.projectPath(), path);
    // Reopening the held file moves the existing claim out instead of taking a new one; it is put
    // back if loading fails.
    std::optional<ProjectClaim> claim = again ? std::move(claim_) : ClaimForOpen(path, prompter_);
    if (!claim) return false;
    // Taken before reading: a write in between makes a later save ask rather than go unseen.
    const FileStamp stamp = StampFile(path);
    ProjectLoad load = LoadProjectFile(path);
    if (!load.project) {
        if (again) claim_ = std::move(claim);
        prompter_.Fail(load.failure, load.error);
        return false;
    }
    // Replace resets claim_ and stops the watch, so Hold must come after it.
    Replace(std::move(load.project), path);
    Hold(std::move(*claim), path, stamp);
    return true;
}

bool CDorvaDoc::OfferReload() {
    // The flag keeps a second changedOnDisk from opening another question while one is showing; a
    // document without a file or claim has nothing to reload.
    if (offeringReload_ || path_.empty() || !claim_) return false;
    offeringReload_ = true;
    const bool modified = IsModified();
    const Answer answer =
        prompter_.QuestionWithDefault(DocumentRules::ReloadQuestion(path_, modified), DocumentRules::kAppTitle,
                                      QuestionButtons::YesNo, modified ? Answer::No : Answer::Yes);
    offeringReload_ = false;
    if (answer != Answer::Yes) {
        watch_.Dismiss();
        return false;
    }
    const std::string path = path_;
    const FileStamp stamp = StampFile(path);
    ProjectLoad load = LoadProjectFile(path);
    if (!load.project) {
        // A failed reload keeps the current project; Dismiss stops the same disk state from being
        // offered again.
        watch_.Dismiss();
        prompter_.Fail(load.failure, load.error);
        return false;
    }
    // Moved out before Replace, which resets claim_ and would otherwise release the lock.
    ProjectClaim claim = std::move(*claim_);
    Replace(std::move(load.project), path);
    Hold(std::move(claim), path, stamp);
    return true;
}

void CDorvaDoc::Hold(ProjectClaim claim, const std::string& path, const FileStamp& stamp) {
    claim_ = std::move(claim);
    watch_.Watch(path, stamp);
    emit changed({DocumentChange::Kind::Path});
}

void CDorvaDoc::Replace(std::unique_ptr<CProject> project, const std::string& path) {
    // A new project, or a file of its own: the old file's lock and watch end.
    claim_.reset();
    watch_.Stop();
    undoStack_.clear();
    project_ = std::move(project);
    path_ = path;
    // Clearing and then calling setClean makes the empty stack the clean state, so a new project
    // starts unmodified.
    undoStack_.setClean();
    session_.Reset();
    emit changed({DocumentChange::Kind::Project});
    if (!path.empty()) emit fileUsed(QString::fromStdString(path));
    emit changed({DocumentChange::Kind::Path});
}

void CDorvaDoc::SetPath(const std::string& path) {
    path_ = path;
    emit fileUsed(QString::fromStdString(path));
    emit changed({DocumentChange::Kind::Path});
}

}  // namespace kelvo::ui
