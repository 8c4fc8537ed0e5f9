#include "ui/document/dorva_doc.h"

#include "app/document_rules.h"
#include "project/project_file.h"
#include "support/prompter.h"
#include "ui/document/file_chooser.h"

namespace kelvo::ui {

CDorvaDoc::CDorvaDoc(Prompter& prompter, FileChooser& files, QObject* parent)
    : QObject(parent), prompter_(prompter), files_(files), project_(std::make_unique<CProject>()) {
    undoStack_.setUndoLimit(kUndoLimit);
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

bool CDorvaDoc::Save() { return path_.empty() ? SaveAs() : SaveTo(path_); }

bool CDorvaDoc::SaveAs() {
    const auto chosen = files_.SaveProjectName();
    if (!chosen || chosen->empty()) return false;
    return SaveTo(DocumentRules::SaveAsPath(*chosen));
}

bool CDorvaDoc::SaveTo(const std::string& path) {
    // Writing sets the format version; keep the one read so that a failed save changes nothing.
    const std::uint8_t version = project_->formatVersion;
    const std::string error = SaveProjectFile(path, *project_);
    if (!error.empty()) {
        project_->formatVersion = version;
        prompter_.Message(error, DocumentRules::kAppTitle, MessageIcon::Error);
        return false;
    }
    undoStack_.setClean();
    SetPath(path);
    return true;
}

bool CDorvaDoc::Open(const std::string& path) {
    if (!CheckProjectFile(path, prompter_)) return false;
    ProjectLoad load = LoadProjectFile(path);
    if (!load.project) {
        prompter_.Message(load.error, DocumentRules::kAppTitle, MessageIcon::Error);
        return false;
    }
    Replace(std::move(load.project), path);
    return true;
}

void CDorvaDoc::Replace(std::unique_ptr<CProject> project, const std::string& path) {
    undoStack_.clear();
    project_ = std::move(project);
    path_ = path;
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
