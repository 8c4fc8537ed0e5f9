/*
 * Records one undo step as two byte images of a single record, chosen and read by a RecordScope.
 * Record captures the image, runs the change on the project, captures it again and returns a
 * command already marked applied, so its first redo only announces the change. Undo and any later
 * redo restore the matching image through the scope and announce the scope's change to the
 * document. A later step with the same non-None merge id, the same merge key and the same target
 * folds into the earlier one.
 */
#include "ui/commands/snapshot_command.h"

#include "ui/document/dorva_doc.h"

namespace kelvo::ui {

std::unique_ptr<CSnapshotCommand> CSnapshotCommand::Record(CDorvaDoc& doc, std::unique_ptr<RecordScope> scope,
                                                           const QString& text,
                                                           const std::function<void(CProject&)>& change,
                                                           MergeId mergeId) {
    Bytes before = scope->Capture(doc.project());
    change(doc.project());
    Bytes after = scope->Capture(doc.project());
    // Equal images mean the change did nothing; the null result lets callers skip the push, as
    // EditPanelSettings does with its check.
    if (after == before) return nullptr;
    auto command =
        std::make_unique<CSnapshotCommand>(doc, std::move(scope), std::move(before), std::move(after), text, mergeId);
    command->applied_ = true;
    return command;
}

CSnapshotCommand::CSnapshotCommand(CDorvaDoc& doc, std::unique_ptr<RecordScope> scope, Bytes before, Bytes after,
                                   const QString& text, MergeId mergeId)
    : QUndoCommand(text),
      doc_(doc),
      scope_(std::move(scope)),
      before_(std::move(before)),
      after_(std::move(after)),
      mergeId_(mergeId) {}

void CSnapshotCommand::undo() { Apply(before_); }

void CSnapshotCommand::redo() {
    // The first redo after Record finds the project already holding after_; restoring it again
    // would be wasted work, but views still have to hear of the change.
    if (applied_) {
        applied_ = false;
        doc_.Announce(scope_->Change());
        return;
    }
    Apply(after_);
}

void CSnapshotCommand::Apply(const Bytes& image) {
    scope_->Restore(doc_.project(), image);
    doc_.Announce(scope_->Change());
}

bool CSnapshotCommand::mergeWith(const QUndoCommand* other) {
    const auto* o = dynamic_cast<const CSnapshotCommand*>(other);
    // MergeId::None never merges, even with another None step; the key and SameTarget keep edits
    // of different records or fields apart.
    if (!o || o->mergeId_ != mergeId_ || mergeId_ == MergeId::None || o->mergeKey_ != mergeKey_ ||
        !scope_->SameTarget(*o->scope_)) {
        return false;
    }
    // The earlier step keeps its own before_ and takes the later after_, so one undo reverts the
    // whole run of merged edits.
    after_ = o->after_;
    // Edits that came back to where they started leave no step behind.
    if (after_ == before_) setObsolete(true);
    return true;
}

}  // namespace kelvo::ui
