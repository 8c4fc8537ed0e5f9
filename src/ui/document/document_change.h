#pragma once
#include <cstdint>

namespace kelvo {
class CBase;
}

namespace kelvo::ui {

// What part of the project a change touched; the one event the document announces.
struct DocumentChange {
    enum class Kind {
        Project,        // replaced or restored as a whole (new, open, undo of a project-wide step)
        Settings,       // protocol and communication settings (the canvas size follows the protocol)
        PanelSettings,  // the panel settings
        ScreenList,     // screens added or taken away
        Screen,         // one screen's fields or its list of elements
        AlarmList,      // the alarm list
        Element,        // one element's record
        Path,           // the file path or title
    };
    Kind kind = Kind::Project;
    std::uint16_t screenNumber = 0;  // Screen
    const CBase* element = nullptr;  // Element: the object changed in place

    static DocumentChange ElementChanged(const CBase& e) { return {Kind::Element, 0, &e}; }
};

}  // namespace kelvo::ui
