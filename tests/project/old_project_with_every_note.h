#pragma once
// An old project whose import carries over nothing quite as it was: one of each kind of note.
#include <string>

#include "project/old_file_builder.h"

namespace kelvo::testing {

// Screen 3: its description, a text and a key past their fields, and a picture too wide for the
// project; screen 5: a dynamic text with a state text past its slot and one with 34 states; the
// first alarm text past its slot.
inline Bytes OldProjectWithEveryNote() {
    // Filled to the field's end with a two-byte character's first byte.
    const std::string brokenTail = std::string(23, 'a') + "\xB1";
    OldBlock longText = OldTextElement(0, 0, brokenTail);
    longText.U8(14, 30);
    OldBlock longState = OldDynamicElement(0, 0, {"on", brokenTail});
    longState.U8(56, 26);
    const Bytes wide = BitmapFile(300, 1, 1, kBlackWhite, Bytes(40, 0));

    OldFileBuilder old;
    old.Screen(3, "pumps").Element(longText).Element(OldElement(old_kind::kFunction).U8(14, 22));
    old.Element(OldPictureElement(0, 0, wide));
    old.Screen(5).Element(longState).Element(OldDynamicElement(0, 0, std::vector<std::string>(34, "s")));
    old.AlarmText("hot").AlarmText("cold");
    Bytes file = old.Build();
    file[80 + 2] = 45;                // the first screen's description: its field holds 40 bytes
    file[file.size() - 2 * 25] = 25;  // the first alarm text: its slot holds 24
    return file;
}

}  // namespace kelvo::testing
