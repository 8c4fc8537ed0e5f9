#include "ui/commands/record_scope.h"

#include <stdexcept>

#include "elements/element_registry.h"
#include "project/project_file.h"
#include "support/archive.h"

namespace kelvo::ui {
namespace {

ClassFactory ObjectFactory(int protocol) {
    return [protocol](std::string_view className) -> std::unique_ptr<CObject> {
        if (className == "CMainView") return std::make_unique<CMainView>();
        return CreateElement(className, protocol);
    };
}

CMainView& ScreenByNumber(CProject& project, std::uint16_t number) {
    const int at = project.FindScreenPosition(number);
    if (at < 0) throw std::logic_error("undo step names a screen that is gone");
    return *project.screens[static_cast<std::size_t>(at)];
}

template <class T>
std::unique_ptr<T> ReadObject(const Bytes& image, int protocol, std::string_view what) {
    ArchiveReader ar(image, ObjectFactory(protocol));
    return ar.ObjectOf<T>(what);
}

class WholeProject : public RecordScope {
public:
    explicit WholeProject(DocumentChange::Kind announce) : announce_(announce) {}
    Bytes Capture(CProject& project) const override { return WriteProject(project); }
    void Restore(CProject& project, const Bytes& image) const override {
        auto restored = ReadProject(image);
        restored->formatVersion = project.formatVersion;
        restored->projectOpen = project.projectOpen;
        project = std::move(*restored);
    }
    DocumentChange Change() const override { return {announce_}; }
    bool SameTarget(const RecordScope& other) const override {
        return dynamic_cast<const WholeProject*>(&other) != nullptr;
    }

private:
    DocumentChange::Kind announce_;
};

class OneScreen : public RecordScope {
public:
    explicit OneScreen(std::uint16_t number) : number_(number) {}
    Bytes Capture(CProject& project) const override {
        ArchiveWriter ar;
        ar.Object(ScreenByNumber(project, number_));
        return ar.Take();
    }
    void Restore(CProject& project, const Bytes& image) const override {
        const int at = project.FindScreenPosition(number_);
        if (at < 0) throw std::logic_error("undo step names a screen that is gone");
        project.screens[static_cast<std::size_t>(at)] = ReadObject<CMainView>(image, project.protocol, "screen");
    }
    DocumentChange Change() const override { return {DocumentChange::Kind::Screen, number_}; }
    bool SameTarget(const RecordScope& other) const override {
        const auto* o = dynamic_cast<const OneScreen*>(&other);
        return o && o->number_ == number_;
    }

private:
    std::uint16_t number_;
};

class OneElement : public RecordScope {
public:
    OneElement(std::uint16_t number, int index) : number_(number), index_(index) {}
    Bytes Capture(CProject& project) const override {
        ArchiveWriter ar;
        ar.Object(*Slot(project));
        return ar.Take();
    }
    void Restore(CProject& project, const Bytes& image) const override {
        Slot(project) = ReadObject<CBase>(image, project.protocol, "element");
    }
    DocumentChange Change() const override { return {DocumentChange::Kind::Element, number_, index_}; }
    bool SameTarget(const RecordScope& other) const override {
        const auto* o = dynamic_cast<const OneElement*>(&other);
        return o && o->number_ == number_ && o->index_ == index_;
    }

private:
    std::unique_ptr<CBase>& Slot(CProject& project) const {
        auto& elements = ScreenByNumber(project, number_).elements;
        if (index_ < 0 || static_cast<std::size_t>(index_) >= elements.size()) {
            throw std::logic_error("undo step names an element that is gone");
        }
        return elements[static_cast<std::size_t>(index_)];
    }

    std::uint16_t number_;
    int index_;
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
    DocumentChange Change() const override { return {DocumentChange::Kind::Settings}; }
    bool SameTarget(const RecordScope& other) const override {
        return dynamic_cast<const AlarmListRecord*>(&other) != nullptr;
    }
};

}  // namespace

std::unique_ptr<RecordScope> AlarmListScope() { return std::make_unique<AlarmListRecord>(); }
std::unique_ptr<RecordScope> WholeProjectScope(DocumentChange::Kind announce) {
    return std::make_unique<WholeProject>(announce);
}
std::unique_ptr<RecordScope> ScreenScope(std::uint16_t screenNumber) {
    return std::make_unique<OneScreen>(screenNumber);
}
std::unique_ptr<RecordScope> ElementScope(std::uint16_t screenNumber, int elementIndex) {
    return std::make_unique<OneElement>(screenNumber, elementIndex);
}

}  // namespace kelvo::ui
