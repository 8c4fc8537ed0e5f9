#pragma once
#include <cstdint>
#include <memory>

#include "project/project.h"
#include "support/bytes.h"
#include "ui/document/document_change.h"

namespace kelvo::ui {

// The part of the project an undo step keeps an image of, in the project file's own record
// form: capturing and restoring round-trip byte for byte.
class RecordScope {
public:
    virtual ~RecordScope() = default;
    virtual Bytes Capture(CProject& project) const = 0;
    virtual void Restore(CProject& project, const Bytes& image) const = 0;
    virtual DocumentChange Change() const = 0;
    // Two scopes over the same record (for merging repeated edits).
    virtual bool SameTarget(const RecordScope& other) const = 0;
};

// The whole project file: settings, screens, elements and alarm list. `announce` names what the
// step changes for the views: a settings step (the PLC choice) keeps the screen and selection.
std::unique_ptr<RecordScope> WholeProjectScope(DocumentChange::Kind announce = DocumentChange::Kind::Project);
// The alarm list (starting coil and texts).
std::unique_ptr<RecordScope> AlarmListScope();
// One screen with its elements, found by number.
std::unique_ptr<RecordScope> ScreenScope(std::uint16_t screenNumber);
// One element of a screen, by its position in the screen's list.
std::unique_ptr<RecordScope> ElementScope(std::uint16_t screenNumber, int elementIndex);

}  // namespace kelvo::ui
