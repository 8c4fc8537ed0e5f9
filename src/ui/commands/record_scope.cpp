/*
 * Implements the kinds of RecordScope an undo step uses to capture and restore part of the project
 * as bytes. Each scope writes its part with an ArchiveWriter and reads it back with an
 * ArchiveReader given a class factory for the project's protocol. Most scopes read back into the
 * objects they captured, so pointers held by the selection and by other steps keep naming live
 * objects. Change tells the views what to refresh, and SameTarget lets two steps fold only when
 * both scopes are the same kind over the same object.
 */
#include "ui/commands/record_scope.h"

#include <stdexcept>

#include "elements/element_registry.h"
#include "project/project_file.h"
#include "support/archive.h"

namespace kelvo::ui {
namespace {

ClassFactory ObjectFactory(int protocol) {
    // The reader asks this for objects named in the bytes: "CMainView" makes a screen, and any
    // other class name goes to CreateElement with the protocol.
    return [protocol](std::string_view className) -> std::unique_ptr<CObject> {
        if (className == "CMainView") return std::make_unique<CMainView>();
        return CreateElement(className, protocol);
    };
}

bool SameShape(const CProject& a, const CProject& b) {
    // Same screen count, and per screen the same number, element count and class names in order;
    // only then can screens and elements be paired by index.
    if (a.screens.size() != b.screens.size()) return false;
    for (std::size_t s = 0; s < a.screens.size(); ++s) {
        const auto& x = a.screens[s]->elements;
        const auto& y = b.screens[s]->elements;
        if (a.screens[s]->number != b.screens[s]->number || x.size() != y.size()) return false;
        for (std::size_t e = 0; e < x.size(); ++e) {
            if (std::string_view(x[e]->ClassName()) != y[e]->ClassName()) return false;
        }
    }
    return true;
}

void LoadScreenInPlace(CMainView& into, const CMainView& from, int protocol) {
    into.description = from.description;
    into.upTarget = from.upTarget;
    into.downTarget = from.downTarget;
    // Loads each element's record into the existing element at the same index; the caller has
    // checked the shapes match.
    for (std::size_t e = 0; e < into.elements.size(); ++e) {
        LoadRecord(*into.elements[e], RecordOf(*from.elements[e]), protocol);
    }
}

class WholeProject : public RecordScope {
public:
    explicit WholeProject(DocumentChange::Kind announce) : announce_(announce) {}
    Bytes Capture(CProject& project) const override { return WriteProject(project); }
    void Restore(CProject& project, const Bytes& image) const override {
        // The image is first read into a separate project.
        auto restored = ReadProject(image);
        // These two fields come from the live project, not the image, so a restore leaves them as
        // they were.
        restored->formatVersion = project.formatVersion;
        restored->projectOpen = project.projectOpen;
        // The steps this scope serves keep the screens and elements; read them back into the same
        // objects, so that other steps and the selection still name them.
        if (SameShape(project, *restored)) {
            for (std::size_t s = 0; s < project.screens.size(); ++s) {
                LoadScreenInPlace(*project.screens[s], *restored->screens[s], restored->protocol);
            }
            // The reloaded live screens move into `restored`, so the same screen objects survive
            // the assignment below; if the shapes differ, the screens read from the image replace
            // them.
            restored->screens = std::move(project.screens);
        }
        project = std::move(*restored);
    }
    DocumentChange Change() const override { return {announce_}; }
    // Any two whole-project scopes count as the same target, whatever they announce.
    bool SameTarget(const RecordScope& other) const override {
        return dynamic_cast<const WholeProject*>(&other) != nullptr;
    }

private:
    DocumentChange::Kind announce_;
};

// A screen's own fields (description and key targets), written back into the same screen; its
// elements are steps of their own.
class ScreenFields : public RecordScope {
public:
    explicit ScreenFields(CMainView& screen) : screen_(screen) {}
    Bytes Capture(CProject& /*project*/) const override {
        // Written as a string and two I16 values in this order; Restore reads the same widths in
        // the same order.
        ArchiveWriter ar;
        ar.String(screen_.description);
        ar.I16(screen_.upTarget);
        ar.I16(screen_.downTarget);
        return ar.Take();
    }
    void Restore(CProject& project, const Bytes& image) const override {
        ArchiveReader ar(image, ObjectFactory(project.protocol));
        screen_.description = ar.String();
        screen_.upTarget = ar.I16();
        screen_.downTarget = ar.I16();
    }
    DocumentChange Change() const override { return {DocumentChange::Kind::Screen, screen_.number}; }
    bool SameTarget(const RecordScope& other) const override {
        const auto* o = dynamic_cast<const ScreenFields*>(&other);
        // Only a scope over the very same screen object matches.
        return o && &o->screen_ == &screen_;
    }

private:
    CMainView& screen_;
};

// One element's record, written and read back into the same object, so the element keeps its
// identity through the step.
class OneElement : public RecordScope {
public:
    explicit OneElement(CBase& element) : element_(element) {}
    Bytes Capture(CProject& /*project*/) const override { return RecordOf(element_); }
    void Restore(CProject& project, const Bytes& image) const override {
        LoadRecord(element_, image, project.protocol);
    }
    // Announced as a change of this one element, not of its screen.
    DocumentChange Change() const override { return DocumentChange::ElementChanged(element_); }
    bool SameTarget(const RecordScope& other) const override {
        const auto* o = dynamic_cast<const OneElement*>(&other);
        return o && &o->element_ == &element_;
    }

private:
    CBase& element_;
};

// Several elements' records one after the other, each read back into its own object.
class SeveralElements : public RecordScope {
public:
    SeveralElements(CMainView& screen, std::vector<CBase*> elements)
        : screen_(screen), elements_(std::move(elements)) {}
    Bytes Capture(CProject& /*project*/) const override {
        // The records are written back to back with no count; Restore reads them in the same
        // vector order, so the scope must name the same elements in the same order.
        ArchiveWriter ar;
        for (const CBase* e : elements_) e->Store(ar);
        return ar.Take();
    }
    void Restore(CProject& project, const Bytes& image) const override {
        ArchiveReader ar(image, ObjectFactory(project.protocol));
        for (CBase* e : elements_) e->Load(ar);
    }
    DocumentChange Change() const override { return {DocumentChange::Kind::Screen, screen_.number}; }
    bool SameTarget(const RecordScope& other) const override {
        const auto* o = dynamic_cast<const SeveralElements*>(&other);
        // Pointers are compared in order, so the same elements listed in another order do not
        // fold.
        return o && &o->screen_ == &screen_ && o->elements_ == elements_;
    }

private:
    CMainView& screen_;
    std::vector<CBase*> elements_;
};

// The alarm list's record: its address fields and texts.
class AlarmListRecord : public RecordScope {
public:
    Bytes Capture(CProject& project) const override {
        ArchiveWriter ar;
        project.alarmList.Store(ar);
        return ar.Take();
    }
    void Restore(CProject& project, const Bytes& image) const override {
        ArchiveReader ar(image, ObjectFactory(project.protocol));
        project.alarmList.Load(ar);
    }
    DocumentChange Change() const override { return {DocumentChange::Kind::AlarmList}; }
    bool SameTarget(const RecordScope& other) const override {
        return dynamic_cast<const AlarmListRecord*>(&other) != nullptr;
    }
};

// The panel settings, field by field as the file keeps them.
class PanelSettingsRecord : public RecordScope {
public:
    Bytes Capture(CProject& project) const override {
        // Each field has a fixed width and place; Restore mirrors these lines one for one, so a
        // change to either side must be made to both.
        const PanelSettings& s = project.panel;
        ArchiveWriter ar;
        ar.U16(s.password);
        ar.U16(s.initialScreen);
        ar.U8(s.plcStation);
        ar.U16(s.controlRegisterAddress);
        ar.U8(s.controlRegisterArea);
        ar.U16(s.screenSaverScreen);
        ar.U8(s.screenSaverDelay);
        ar.U8(s.panelFlags);
        ar.U8(s.screenSaverAction);
        return ar.Take();
    }
    void Restore(CProject& project, const Bytes& image) const override {
        PanelSettings& s = project.panel;
        ArchiveReader ar(image, ObjectFactory(project.protocol));
        s.password = ar.U16();
        s.initialScreen = ar.U16();
        s.plcStation = ar.U8();
        s.controlRegisterAddress = ar.U16();
        s.controlRegisterArea = ar.U8();
        s.screenSaverScreen = ar.U16();
        s.screenSaverDelay = ar.U8();
        s.panelFlags = ar.U8();
        s.screenSaverAction = ar.U8();
    }
    DocumentChange Change() const override { return {DocumentChange::Kind::PanelSettings}; }
    bool SameTarget(const RecordScope& other) const override {
        return dynamic_cast<const PanelSettingsRecord*>(&other) != nullptr;
    }
};

}  // namespace

std::unique_ptr<RecordScope> AlarmListScope() { return std::make_unique<AlarmListRecord>(); }
std::unique_ptr<RecordScope> PanelSettingsScope() { return std::make_unique<PanelSettingsRecord>(); }
std::unique_ptr<RecordScope> WholeProjectScope(DocumentChange::Kind announce) {
    return std::make_unique<WholeProject>(announce);
}
std::unique_ptr<RecordScope> ScreenScope(CMainView& screen) { return std::make_unique<ScreenFields>(screen); }
std::unique_ptr<RecordScope> ElementScope(CBase& element) { return std::make_unique<OneElement>(element); }
std::unique_ptr<RecordScope> ElementsScope(CMainView& screen, std::vector<CBase*> elements) {
    // A group of one becomes OneElement and announces that element's change; since SameTarget
    // checks the scope's kind, a one-element step never folds with a several-element step.
    if (elements.size() == 1) return ElementScope(*elements.front());
    return std::make_unique<SeveralElements>(screen, std::move(elements));
}

Bytes RecordOf(const CBase& element) {
    // Only what the element's Store writes, so LoadRecord needs an element of the same class.
    ArchiveWriter ar;
    element.Store(ar);
    return ar.Take();
}

void LoadRecord(CBase& element, const Bytes& record, int protocol) {
    ArchiveReader ar(record, ObjectFactory(protocol));
    element.Load(ar);
}

}  // namespace kelvo::ui
