#pragma once
#include <string_view>

namespace kelvo {

// A stored value that lies outside the choices of its property page. A file may hold one (older
// editors, other tools); the element keeps it so that the file saves back unchanged.
struct StoredValueNote {
    enum class Effect {
        CompiledAsStored,  // the record carries the value as it is
        ShownAsLast,       // drawn and compiled as the page's last choice
        RefusedAtCompile,  // the record cannot carry it: the build stops and names the element
    };

    std::string_view field;    // the stored field's name, as in the JSON form
    std::string_view caption;  // the label of its control on the page
    int value = 0;
    int choices = 0;  // the page offers 0 .. choices - 1
    Effect effect = Effect::CompiledAsStored;
};

}  // namespace kelvo
