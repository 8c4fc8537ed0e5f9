#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "elements/stored_value_note.h"

namespace kelvo {

class CBase;
class CProject;

// A stored value outside its page's choices, with the element that holds it.
struct ElementValueNote {
    std::uint16_t screen = 0;  // the screen's number
    std::size_t position = 0;  // 1-based, in the screen's element list
    const CBase* element = nullptr;
    StoredValueNote note;
};

// Every such value of the project, screen by screen, each screen's elements in list order.
std::vector<ElementValueNote> FindUnusualElementValues(const CProject& project);

}  // namespace kelvo
