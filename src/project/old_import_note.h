#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "elements/element_kind.h"

namespace kelvo {

// What an import did to a part of the old project it could not carry over as it was.
enum class OldImportChange : std::uint8_t {
    TextCut,        // a text longer than its field, cut to it
    KeyNumberKept,  // a function key's number past the keys, kept; the build refuses it
    LeftOut,        // an element the project file cannot carry
    StatesLeftOut,  // states of a dynamic text past those the converted element keeps
};

// The text a cut applies to.
enum class OldTextField : std::uint8_t {
    None,
    Text,         // an element's text
    Description,  // the screen's description
    StateText,    // the text of state `index` of a dynamic text
    AlarmText,    // alarm text `index`
};

// One such change, with its numbers; each front end words it in its own language.
struct OldImportNote {
    OldImportChange change = OldImportChange::TextCut;
    OldTextField field = OldTextField::None;
    std::size_t index = 0;        // the state or alarm text, counted from 1
    std::size_t storedBytes = 0;  // a cut text: the length the old file gave
    std::size_t keptBytes = 0;    // a cut text: what the field kept
    unsigned keyNumber = 0;       // the function key's number kept
    std::size_t states = 0;       // the dynamic text's states left out
    std::string reason;           // why an element was left out (technical, English)

    // Where: filled in when the note joins the summary.
    std::uint16_t screen = 0;         // the screen's number (not used for the alarm list)
    std::optional<ElementKind> kind;  // the element's kind; none for a screen's description or an alarm text
    std::string_view className;       // the element's class; "CMainView" for a screen's description,
                                      // "CAlarmList" for an alarm text

    static OldImportNote TextCut(OldTextField field, std::size_t index, std::size_t storedBytes,
                                 std::size_t keptBytes) {
        OldImportNote note;
        note.field = field;
        note.index = index;
        note.storedBytes = storedBytes;
        note.keptBytes = keptBytes;
        return note;
    }
    static OldImportNote KeyNumberKept(unsigned keyNumber) {
        OldImportNote note;
        note.change = OldImportChange::KeyNumberKept;
        note.keyNumber = keyNumber;
        return note;
    }
    static OldImportNote StatesLeftOut(std::size_t states) {
        OldImportNote note;
        note.change = OldImportChange::StatesLeftOut;
        note.states = states;
        return note;
    }
    static OldImportNote LeftOut(std::string reason) {
        OldImportNote note;
        note.change = OldImportChange::LeftOut;
        note.reason = std::move(reason);
        return note;
    }
};

}  // namespace kelvo
