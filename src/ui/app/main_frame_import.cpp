// The import command: an old project converted into a project file beside it, then opened.
#include <QCoreApplication>
#include <filesystem>
#include <string>

#include "app/document_rules.h"
#include "project/old_import.h"
#include "support/prompter.h"
#include "ui/app/main_frame.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/document/dorva_doc.h"
#include "ui/document/file_chooser.h"

namespace kelvo::ui {
namespace {

// What the converter could not carry over as it was; empty when everything came across.
std::string NotCarriedOver(const OldImportSummary& summary) {
    if (summary.notes.empty()) return {};
    std::string text = QCoreApplication::translate("MainFrame", "以下内容未能按原样导入:").toStdString();
    for (const OldImportSummary::Note& note : summary.notes) {
        text += "\n";
        if (note.className != kOldImportAlarmList)
            text += QCoreApplication::translate("MainFrame", "画面 %1 ").arg(note.screen).toStdString();
        text += std::string(note.className) + ": " + note.what;
    }
    return text;
}

}  // namespace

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
    const std::string notes = NotCarriedOver(outcome.summary);
    if (!notes.empty()) services_.prompter.Message(notes, DocumentRules::kAppTitle, MessageIcon::Warning);
    if (!ReadIntoDocument(target)) return;
    // The converted project has not been looked at yet: a save confirms it.
    doc_->MarkModified();
}

}  // namespace kelvo::ui
