#pragma once
#include <QUndoCommand>
#include <cstdint>
#include <functional>
#include <memory>

#include "support/bytes.h"
#include "ui/commands/merge_ids.h"
#include "ui/commands/record_scope.h"

namespace kelvo::ui {

class CDorvaDoc;

// One undo step over one record of the project: keeps the record's image before and after the
// change and restores either. Covers every edit that changes a record in place.
class CSnapshotCommand : public QUndoCommand {
public:
    // Captures the record, runs `change` on the project, captures it again. Nothing is pushed
    // when the change left the bytes as they were (returns null).
    static std::unique_ptr<CSnapshotCommand> Record(CDorvaDoc& doc, std::unique_ptr<RecordScope> scope,
                                                    const QString& text, const std::function<void(CProject&)>& change,
                                                    MergeId mergeId = MergeId::None);

    CSnapshotCommand(CDorvaDoc& doc, std::unique_ptr<RecordScope> scope, Bytes before, Bytes after, const QString& text,
                     MergeId mergeId = MergeId::None);

    void undo() override;
    void redo() override;
    int id() const override { return static_cast<int>(mergeId_); }
    bool mergeWith(const QUndoCommand* other) override;
    // Narrows merging to steps with the same key as well (one field of a page, say).
    void SetMergeKey(std::uintptr_t key) { mergeKey_ = key; }

private:
    void Apply(const Bytes& image);

    CDorvaDoc& doc_;
    std::unique_ptr<RecordScope> scope_;
    Bytes before_;
    Bytes after_;
    MergeId mergeId_;
    std::uintptr_t mergeKey_ = 0;
    bool applied_ = false;  // the change is in the project already; the first redo only announces it
};

}  // namespace kelvo::ui
