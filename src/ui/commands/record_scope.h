#pragma once
#include <cstdint>
#include <memory>
#include <vector>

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
// The panel settings.
std::unique_ptr<RecordScope> PanelSettingsScope();
// One screen's own fields (description, key targets), kept in the same screen object.
std::unique_ptr<RecordScope> ScreenScope(CMainView& screen);
// One element, read back into the same object: pointers to it stay good through undo and redo.
std::unique_ptr<RecordScope> ElementScope(CBase& element);
// Several elements of `screen`, each read back into its own object; announced as a change of the
// screen. A group of one is ElementScope.
std::unique_ptr<RecordScope> ElementsScope(CMainView& screen, std::vector<CBase*> elements);

// An element's own record (its fields, without the class name) and reading one into an element
// of the same class in place.
Bytes RecordOf(const CBase& element);
void LoadRecord(CBase& element, const Bytes& record, int protocol);

}  // namespace kelvo::ui
