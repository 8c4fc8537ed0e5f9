#pragma once
// The shape every element kind's property-page rules take (the register's are the model, in
// register_page_rules.h). For a kind K with element class CK:
//
//   KPageRanges   KRanges(const ProtocolContext&, const CK&)     bounds and number base of each box
//   KPageControls KControls(const ProtocolContext&, const CK&)   what is shown and enabled
//   void          FillKData(CK&, const ProtocolContext&)         what filling the page does to the data
//   PageUpdate    ApplyKPageChange(CK& e, const CK& before, const ProtocolContext&)
//
// The queries are const and read only the element and the protocol. The page binds its controls
// to a copy of the element; after a control changed it calls ApplyKPageChange with the copy as it
// was before, and acts on the PageUpdate it gets back. The core never calls into the page.
#include <cstdint>

#include "elements/geometry.h"

namespace kelvo {

class CBase;

// Bounds of one number box of a page.
struct NumberBoxRange {
    std::int64_t min = 0;
    std::int64_t max = 0;

    bool operator==(const NumberBoxRange&) const = default;
};

// What a page must do after a kind's ApplyKPageChange.
struct PageUpdate {
    bool reposition = false;      // the size changed: CBase::Reposition, then new X and Y ranges
    bool redraw = false;          // the canvas shows something else
    bool refillSubTypes = false;  // protocol 31: another module, another variable list
};

// The X and Y boxes of an element whose rectangle is current: the element stays whole on the panel.
struct PositionRanges {
    NumberBoxRange x, y;
    bool operator==(const PositionRanges&) const = default;
};
PositionRanges PositionRangesOf(const CBase& element, CanvasSize canvas);

// The position part every page shares: a changed x or y places the element there. True when it
// moved.
bool ApplyPositionChange(CBase& element, const CBase& before);

}  // namespace kelvo
