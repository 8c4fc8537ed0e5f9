#pragma once
// The shape every element kind's property-page rules take. For a kind K with element class CK the
// rules file gives
//
//   KPageRanges   KRanges(const ProtocolContext&, const CK&)     bounds and number base of each box,
//                                                                X and Y included (PositionRanges)
//   KPageControls KControls(const ProtocolContext&, const CK&)   what is shown and enabled
//   void          FillKData(CK&, const ProtocolContext&)         what filling the page does to the data
//   PageUpdate    ApplyKPageChange(CK& e, const CK& before, const ProtocolContext&)
//
// and instantiates PageRules with them (kKPageRules), so the compiler holds every kind to it: a
// query that is not const, or ranges without X and Y, do not compile. The queries read only the
// element and the protocol. The page binds its controls to a copy of the element; after a control
// changed it calls the apply step with the copy as it was before, and acts on the PageUpdate it
// gets back. The core never calls into the page.
#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "elements/geometry.h"
#include "protocols/protocol_context.h"

namespace kelvo {

class CBase;

// Bounds of one number box of a page.
struct NumberBoxRange {
    std::int64_t min = 0;
    std::int64_t max = 0;

    bool operator==(const NumberBoxRange&) const = default;
};

// The value a box shows for `value`: a range with min >= max holds its max.
constexpr std::int64_t FitToBox(std::int64_t value, const NumberBoxRange& range) {
    return range.min >= range.max ? range.max : std::clamp(value, range.min, range.max);
}

// A bound field brought into its box's range.
template <class T>
void FitField(T& field, const NumberBoxRange& range) {
    field = static_cast<T>(FitToBox(field, range));
}

// What a page must do after a kind's ApplyKPageChange beyond what every edit does (the canvas
// redraws and the page refills, sub-type lists included, from the element after each edit).
struct PageUpdate {
    bool reposition = false;  // the size changed: CBase::Reposition, then new X and Y ranges
};

// The X and Y boxes, the part of every kind's ranges.
struct PositionRanges {
    NumberBoxRange x, y;
    bool operator==(const PositionRanges&) const = default;
};
// X and Y of an element whose rectangle is current: the element stays whole on the panel.
PositionRanges PositionRangesOf(const CBase& element, CanvasSize canvas);

// The address part of the ranges of a kind with a PLC address: station, address, sub-address and
// register count, and the number base of the station and address boxes.
struct AddressRanges {
    NumberBoxRange station, address, subAddress, registerCount;
    bool stationHex = false;
    bool addressHex = false;
    bool addressOctal = false;

    bool operator==(const AddressRanges&) const = default;
};

// The address part of the controls: which address controls are shown and enabled.
struct AddressVisibility {
    bool showSubAddress = false;
    bool showSubType = false;  // named variables: the module's variables
    bool showRegisterCount = false;
    bool registerCountEnabled = true;
    bool showOffset = false;
    bool offsetEnabled = true;

    bool operator==(const AddressVisibility&) const = default;
};

// Station, address and (unless named variables set it) sub-address brought into their ranges.
template <class Element>
void FitAddressFields(Element& e, const AddressRanges& r, const ProtocolContext& ctx) {
    FitField(e.station, r.station);
    FitField(e.address, r.address);
    if (!ctx.traits().namedVariables) FitField(e.subAddress, r.subAddress);
}

// One kind's page rules, as the page calls them.
template <class ElementT, class RangesT, class ControlsT>
struct PageRules {
    static_assert(std::is_base_of_v<PositionRanges, RangesT>, "a page's ranges include X and Y");
    using Element = ElementT;
    using Ranges = RangesT;
    using Controls = ControlsT;

    RangesT (*ranges)(const ProtocolContext&, const ElementT&);
    ControlsT (*controls)(const ProtocolContext&, const ElementT&);
    void (*fill)(ElementT&, const ProtocolContext&);
    PageUpdate (*apply)(ElementT&, const ElementT&, const ProtocolContext&);
};

// The position part every page shares: a changed x or y places the element there. True when it
// moved.
bool ApplyPositionChange(CBase& element, const CBase& before);

}  // namespace kelvo
