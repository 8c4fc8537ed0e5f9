/*
 * Keeps a recovery copy of the document's project while it has unsaved changes. Undo stack signals
 * (clean state, index) and the document's changed signal all lead to OnStackChanged. It starts the
 * single-shot timer only when the timer is idle. When the timer fires, the project is written if
 * it is still modified. A return to the clean state stops the timer and deletes the recovery file,
 * and so does destroying the object.
 */
#include "ui/document/autosave.h"

#include <QUndoStack>
#include <QtGlobal>

#include "app/recovery_file.h"
#include "project/project_file.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {

CAutosave::CAutosave(CDorvaDoc& doc, std::filesystem::path file, int intervalMs, QObject* parent)
    : QObject(parent), doc_(doc), file_(std::move(file)) {
    timer_.setSingleShot(true);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (doc_.IsModified()) WriteNow();
    });
    connect(&doc_.undoStack(), &QUndoStack::cleanChanged, this, &CAutosave::OnStackChanged);
    connect(&doc_.undoStack(), &QUndoStack::indexChanged, this, &CAutosave::OnStackChanged);
    connect(&doc_, &CDorvaDoc::changed, this, &CAutosave::OnStackChanged);
}

CAutosave::~CAutosave() { RemoveRecoveryFile(file_); }

void CAutosave::OnStackChanged() {
    if (!doc_.IsModified()) {
        timer_.stop();
        RemoveRecoveryFile(file_);
        return;
    }
    // Not restarted by later changes: a steady stream of edits still gets saved every interval.
    if (!timer_.isActive()) timer_.start();
}

bool CAutosave::WriteNow() {
    RecoveryRecord record{doc_.path(), WriteProject(doc_.project()), std::nullopt};
    // A disk stamp is attached only when the watch follows the document's own path; a document
    // with no path, or one whose watch covers another file, gets none.
    if (!doc_.path().empty() && doc_.fileWatch().path() == doc_.path()) record.diskStamp = doc_.fileWatch().stamp();
    try {
        WriteRecoveryFile(file_, record);
    } catch (const std::exception& e) {
        qWarning("autosave: %s", e.what());
        return false;
    }
    emit written();
    return true;
}

}  // namespace kelvo::ui
