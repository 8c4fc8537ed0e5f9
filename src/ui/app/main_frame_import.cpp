// The import command: an old project converted into a project file beside it, then opened.
#include <filesystem>
#include <string>

#include "app/document_rules.h"
#include "project/old_import.h"
#include "support/prompter.h"
#include "ui/app/import_notes_text.h"
#include "ui/app/main_frame.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/document/dorva_doc.h"
#include "ui/document/file_chooser.h"

namespace kelvo::ui {

void CMainFrame::ImportOld() {
    const auto chosen = services_.files.OldProjectName();
    if (!chosen || chosen->empty() || !doc_->SaveModified()) return;
    // The full path: the old file is never looked up through the current directory.
    const std::string oldPath = std::filesystem::absolute(*chosen).string();
    const std::string target = DefaultImportTarget(oldPath);
    // Asked once the old file has proved readable: an existing project is replaced only on "Yes",
    // and never while another editor holds it (the lock is kept until the file is written).
    std::optional<ProjectClaim> claim;
    const OldImportOutcome outcome = ImportOldProject(oldPath, target, services_.prompter, [this, &target, &claim] {
        std::error_code ec;
        if (std::filesystem::exists(target, ec) &&
            services_.prompter.QuestionWithDefault(DocumentRules::ReplaceQuestion(target), DocumentRules::kAppTitle,
                                                   QuestionButtons::YesNoCancel, Answer::No) != Answer::Yes) {
            return false;
        }
        claim = doc_->ClaimForWrite(target);
        if (!claim) return false;
        CImportDialog dialog(this);
        return dialog.exec() == QDialog::Accepted;
    });
    claim.reset();  // the open below takes the lock for the document
    if (!outcome.ok()) return;
    // Already in the editor's language; the prompter's translation of core texts leaves it as it is.
    const QString notes = ImportNotesText(outcome.summary);
    if (!notes.isEmpty()) {
        services_.prompter.Message(notes.toStdString(), DocumentRules::kAppTitle, MessageIcon::Warning);
    }
    if (!ReadIntoDocument(target)) return;
    // The converted project has not been looked at yet: a save confirms it.
    doc_->MarkModified();
}

}  // namespace kelvo::ui
