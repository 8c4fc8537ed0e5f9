#pragma once
#include <cstdint>

namespace kelvo::ui {

// What part of the project a change touched; the one event the document announces.
struct DocumentChange {
    enum class Kind {
        Project,   // replaced or restored as a whole (new, open, undo of a project-wide step)
        Settings,  // protocol, communication or panel settings
        Screen,    // one screen's record (its elements included)
        Element,   // one element's record
        Path,      // the file path or title
    };
    Kind kind = Kind::Project;
    std::uint16_t screenNumber = 0;  // Screen and Element
    int elementIndex = -1;           // Element
};

}  // namespace kelvo::ui
