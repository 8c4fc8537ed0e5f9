/*
 * Tests the conversion of old project bytes into the new project format, using OldFileBuilder to
 * make the input, ConvertOldProject to convert it, and either raw bytes at fixed offsets or
 * ReadProject to check the result. The header tests cover how each setting is carried over,
 * including protocol-dependent addresses and baud indices. The layout tests fix every byte of a
 * small file and the grouping of elements by class. The remaining tests cover refusal of damaged
 * or truncated input with FormatError, and the notes for what is left out, cut or kept.
 */
#include "project/old_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "elements/bar.h"
#include "elements/light.h"
#include "old_file_builder.h"
#include "project/project_file.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

using testing::OldBlock;
using testing::OldFileBuilder;
using testing::OldTextElement;
namespace old_kind = testing::old_kind;

// Offsets of the converted file's settings (format version 1).
constexpr std::size_t kProtocol = 10, kPassword = 11, kInitialScreen = 13, kPlcStation = 15, kControlAddress = 16,
                      kControlArea = 18, kSaverScreen = 19, kSaverDelay = 21, kPanelFlags = 22, kBaud = 23,
                      kDataBits = 24, kStopBits = 25, kParity = 26, kCommStation = 27, kSubCode = 28, kSaverAction = 29,
                      kScreenCount = 128;

// Little-endian read of two bytes: bytes 0x39 and 0x30 give 0x3039, that is 12345.
std::uint16_t U16At(const Bytes& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }

// Keeps only the converted bytes and drops the summary.
Bytes Convert(const OldFileBuilder& old) { return ConvertOldProject(old.Build()).project; }

// The smallest file the tests start from: one protocol code and a single screen numbered 1.
OldFileBuilder OneScreen(std::uint8_t protocolCode) {
    OldFileBuilder old;
    old.header().U8(OldFileBuilder::kProtocolCode, protocolCode);
    old.Screen(1);
    return old;
}

// Several old codes collapse onto the same protocol (0, 5, 9 and 13 all give 4), while 46, outside
// the codes 0 to 14, is kept as it is.
TEST(OldImportHeaderTest, ProtocolCodesMapToProtocolNumbers) {
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {
        {0, 4},  {1, 7}, {2, 2},   {3, 5},   {4, 8},   {5, 4},  {6, 6},   {7, 13},
        {8, 10}, {9, 4}, {10, 11}, {11, 14}, {12, 11}, {13, 4}, {14, 14}, {46, 46},
    };
    for (const auto& [code, protocol] : cases) {
        EXPECT_EQ(Convert(OneScreen(code))[kProtocol], protocol) << "old code " << int(code);
    }
}

// For code 2 the control register 100 becomes 12 (100 / 8 with the remainder dropped), the PLC
// station 9 is written as 2, and the control area is 1 with sub code 2.
TEST(OldImportHeaderTest, S7ControlRegisterStationAndSubCode) {
    OldFileBuilder old = OneScreen(2);
    old.header().U16(OldFileBuilder::kControlRegister, 100).U8(OldFileBuilder::kPlcStation, 9);
    const Bytes out = Convert(old);
    EXPECT_EQ(out[kProtocol], 2);
    EXPECT_EQ(U16At(out, kControlAddress), 12);
    EXPECT_EQ(out[kPlcStation], 2);
    EXPECT_EQ(out[kControlArea], 1);
    EXPECT_EQ(out[kSubCode], 2);
}

TEST(OldImportHeaderTest, ControlRegisterByProtocol) {
    struct Case {
        std::uint8_t code;
        std::uint16_t oldAddress;
        std::uint16_t expected;
    };
    // Code 14 keeps the address unchanged, even at 65535.
    const Case cases[] = {
        {1, 17, 15},        // protocol 7 reads the decimal digits as octal ones
        {1, 12345, 5349},   // 1*4096 + 2*512 + 3*64 + 4*8 + 5
        {1, 65535, 27485},  // the five lowest digits only: 6 5 5 3 5
        {2, 7, 0},          // S7-200 counts bytes of bits
        {14, 777, 777},    {14, 65535, 65535},
    };
    for (const Case& c : cases) {
        OldFileBuilder old = OneScreen(c.code);
        old.header().U16(OldFileBuilder::kControlRegister, c.oldAddress);
        const Bytes out = Convert(old);
        EXPECT_EQ(U16At(out, kControlAddress), c.expected) << int(c.code) << " " << c.oldAddress;
    }
}

// For these codes the control area is 0 and the sub code is 1, unlike S7-200.
TEST(OldImportHeaderTest, OnlyS7HasControlAreaAndSubCodeTwo) {
    for (std::uint8_t code : {1, 3, 9, 14, 46}) {
        const Bytes out = Convert(OneScreen(code));
        EXPECT_EQ(out[kControlArea], 0) << int(code);
        EXPECT_EQ(out[kSubCode], 1) << int(code);
    }
}

// The index depends on the protocol: for code 14, codes 2 to 6 give 0 to 4, 8 gives 5, and both 7
// and 0 keep their value; for S7-200, 5 and 6 give 0 and 1, and both 2 and 8 give 5.
TEST(OldImportHeaderTest, BaudCodes) {
    const std::pair<std::uint8_t, std::uint8_t> other[] = {{2, 0}, {3, 1}, {4, 2}, {5, 3},
                                                           {6, 4}, {8, 5}, {7, 7}, {0, 0}};
    for (const auto& [code, index] : other) {
        OldFileBuilder old = OneScreen(14);
        old.header().U8(OldFileBuilder::kBaud, code);
        EXPECT_EQ(Convert(old)[kBaud], index) << int(code);
    }
    const std::pair<std::uint8_t, std::uint8_t> s7[] = {{5, 0}, {6, 1}, {2, 5}, {8, 5}};
    for (const auto& [code, index] : s7) {
        OldFileBuilder old = OneScreen(2);
        old.header().U8(OldFileBuilder::kBaud, code);
        EXPECT_EQ(Convert(old)[kBaud], index) << "S7-200 " << int(code);
    }
}

// The high nibble 0x20 is replaced by bit 0x04 and ORed with the low bits, so 0x23 gives 0x07 and
// 0x20 gives 0x04, while a high nibble of 0x10 passes through unchanged.
TEST(OldImportHeaderTest, PanelFlagsWithClockNibble) {
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {{0x23, 0x07}, {0x20, 0x04}, {0x13, 0x13}, {0x03, 0x03}};
    for (const auto& [flags, expected] : cases) {
        OldFileBuilder old = OneScreen(14);
        old.header().U8(OldFileBuilder::kPanelFlags, flags);
        EXPECT_EQ(Convert(old)[kPanelFlags], expected) << int(flags);
    }
}

// Most settings are copied straight across, but data bits, stop bits and the saver flag are turned
// over: here 0 gives 1, and both 1 and 7 give 0.
TEST(OldImportHeaderTest, SettingsAndInvertedFlags) {
    OldFileBuilder old = OneScreen(14);
    old.header()
        .U16(OldFileBuilder::kPassword, 4321)
        .U16(OldFileBuilder::kInitialScreen, 7)
        .U8(OldFileBuilder::kPlcStation, 3)
        .U16(OldFileBuilder::kSaverScreen, 9)
        .U8(OldFileBuilder::kSaverDelay, 2)
        .U8(OldFileBuilder::kParity, 2)
        .U8(OldFileBuilder::kCommStation, 5)
        .U8(OldFileBuilder::kDataBits, 0)
        .U8(OldFileBuilder::kStopBits, 7)
        .U8(OldFileBuilder::kSaverFlag, 0);
    const Bytes out = Convert(old);
    // The converted file opens with these ten bytes, and the protocol follows at offset 10.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 10), (Bytes{0x08, 'P', 'e', 'l', 't', 'o', 1, 1, 0, 0}));
    EXPECT_EQ(U16At(out, kPassword), 4321);
    EXPECT_EQ(U16At(out, kInitialScreen), 7);
    EXPECT_EQ(out[kPlcStation], 3);
    EXPECT_EQ(U16At(out, kSaverScreen), 9);
    EXPECT_EQ(out[kSaverDelay], 2);
    EXPECT_EQ(out[kDataBits], 1);
    EXPECT_EQ(out[kStopBits], 0);
    EXPECT_EQ(out[kParity], 2);
    EXPECT_EQ(out[kCommStation], 5);
    EXPECT_EQ(out[kSaverAction], 1);
    // Everything from offset 30 up to the screen count at 128 is written as zeros.
    EXPECT_TRUE(std::all_of(out.begin() + 30, out.begin() + kScreenCount, [](std::uint8_t b) { return b == 0; }));

    // The same builder with only these three fields changed checks the other direction of each
    // flip.
    old.header().U8(OldFileBuilder::kDataBits, 1).U8(OldFileBuilder::kStopBits, 0).U8(OldFileBuilder::kSaverFlag, 1);
    const Bytes flipped = Convert(old);
    EXPECT_EQ(flipped[kDataBits], 0);
    EXPECT_EQ(flipped[kStopBits], 1);
    EXPECT_EQ(flipped[kSaverAction], 0);
}

// A round trip through the reader: code 1 becomes protocol 7, register 17 read as octal becomes
// 15, baud code 4 becomes index 2, and stop bits 0 become index 1.
TEST(OldImportHeaderTest, ConvertedSettingsLoadThroughTheReader) {
    OldFileBuilder old = OneScreen(1);
    old.header()
        .U16(OldFileBuilder::kControlRegister, 17)
        .U16(OldFileBuilder::kPassword, 99)
        .U8(OldFileBuilder::kBaud, 4)
        .U8(OldFileBuilder::kStopBits, 0)
        .U8(OldFileBuilder::kCommStation, 6);
    // Screen arguments are the number, the description and the up and down targets, which the
    // reader gives back unchanged.
    old.Screen(5, "\xBB\xAD\xC3\xE6 2", 4, 6);
    auto project = ReadProject(Convert(old));
    EXPECT_EQ(project->formatVersion, 1);
    EXPECT_EQ(project->protocol, 7);
    EXPECT_EQ(project->panel.controlRegisterAddress, 15);
    EXPECT_EQ(project->panel.password, 99);
    EXPECT_EQ(project->comm.baudIndex, 2);
    EXPECT_EQ(project->comm.stopBitsIndex, 1);
    EXPECT_EQ(project->comm.commStation, 6);
    EXPECT_EQ(project->comm.commOption, 0);
    ASSERT_EQ(project->screens.size(), 2u);
    EXPECT_EQ(project->screens[1]->number, 5);
    EXPECT_EQ(project->screens[1]->description, "\xBB\xAD\xC3\xE6 2");
    EXPECT_EQ(project->screens[1]->upTarget, 4);
    EXPECT_EQ(project->screens[1]->downTarget, 6);
}

// Byte-building helpers for writing out the expected file by hand.
void Append(Bytes& out, std::initializer_list<std::uint8_t> bytes) { out.insert(out.end(), bytes); }
void Append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }
void AppendZeros(Bytes& out, std::size_t n) { out.resize(out.size() + n, 0); }

// Two screens, the second holding one text: every byte after the settings, tags and closing
// block included.
TEST(OldImportTest, TwoScreensAndATextBytes) {
    OldFileBuilder old = OneScreen(14);
    old.header().U8(OldFileBuilder::kAlarmStation, 1);
    old.Screen(2, "ab", 1, 3).Element(OldTextElement(18, 36, "Hi")).AlarmText("x");

    // The first 128 bytes are taken from a one-screen conversion, since the alarm station set
    // above does not change them; it appears later, as the 1 that opens the alarm list.
    Bytes expected = Convert(OneScreen(14));
    expected.resize(kScreenCount);  // the settings and the reserved block
    // The screen count, 2, in little-endian form.
    Append(expected, {2, 0});
    Append(expected, {0xFF, 0xFF, 1, 0, 9, 0});  // new class (index 1), schema 1
    Append(expected, "CMainView");
    // Object indices count classes and objects together (CMainView 1, screen 1 at 2, screen 2 at
    // 3, CChars 4, the text 5). Each screen record is its number, a one-byte-length description,
    // two targets, 20 zero bytes and a two-byte element count.
    Append(expected, {1, 0, 0, 0, 0, 0, 0});  // screen 1 (index 2): number, description, targets
    AppendZeros(expected, 20);
    Append(expected, {0, 0});
    // A class already written is referred to by its index with the high bit set: 0x8001 refers to
    // CMainView.
    Append(expected, {0x01, 0x80});  // screen 2 (index 3) of class 1
    Append(expected, {2, 0, 2, 'a', 'b', 1, 0, 3, 0});
    AppendZeros(expected, 20);
    Append(expected, {1, 0});
    Append(expected, {0xFF, 0xFF, 1, 0, 6, 0});  // class CChars (index 4), the text index 5
    Append(expected, "CChars");
    Append(expected, {1, 8, 0, 0, 0, 16, 0, 0, 0, 0, 0, 2, 'H', 'i'});  // 18 and 36 pixels are 8 and 16 dots
    // Fifty zero bytes follow the text's characters.
    AppendZeros(expected, 50);
    Append(expected, {1, 0, 0, 0, 0, 0});  // alarm list: station, address, offset, area, sub-type
    AppendZeros(expected, 100);
    // The alarm text count is 1, followed by the text "x" with its one-byte length; the file ends
    // with 111 zero bytes.
    Append(expected, {1, 0, 1, 'x'});
    AppendZeros(expected, 111);

    EXPECT_EQ(Convert(old), expected);
}

// Elements are written grouped by class (both texts first, in their old order, then the bar, then
// the trend as CTide), even though the old file interleaves them.
TEST(OldImportTest, ElementsAreGroupedByClassInOldOrderWithinAClass) {
    OldFileBuilder old = OneScreen(14);
    old.Element(testing::OldElement(old_kind::kBar, 9, 0))
        .Element(OldTextElement(18, 0, "first"))
        .Element(testing::OldElement(old_kind::kTrend, 27, 0))
        .Element(OldTextElement(36, 0, "second"));
    const auto converted = ConvertOldProject(old.Build());
    const std::string text(converted.project.begin(), converted.project.end());
    const auto chars = text.find("CChars");
    const auto first = text.find("first");
    const auto second = text.find("second");
    const auto bar = text.find("CBar");
    const auto trend = text.find("CTide");
    ASSERT_NE(trend, std::string::npos);
    EXPECT_LT(chars, first);
    EXPECT_LT(first, second);
    EXPECT_LT(second, bar);
    EXPECT_LT(bar, trend);
    // The second text refers to the class written just before the first text.
    EXPECT_EQ(text.substr(second - 14, 2), std::string("\x03\x80", 2));

    // The summary's elements are indexed by class slot, not by order of appearance, so CBar and
    // CTide sit at slots 4 and 5.
    const auto& s = converted.summary;
    EXPECT_EQ(s.screens, 1u);
    EXPECT_EQ(s.ElementTotal(), 4u);
    EXPECT_EQ(s.elements[0].className, "CChars");
    EXPECT_EQ(s.elements[0].count, 2u);
    EXPECT_EQ(s.elements[4].className, "CBar");
    EXPECT_EQ(s.elements[4].count, 1u);
    EXPECT_EQ(s.elements[5].className, "CTide");
    EXPECT_EQ(s.elements[5].count, 1u);
}

// The old alarm coil is split by protocol: for S7-200, 83 gives byte 10, bit 3, with the station
// written as 2; for protocol 5, 83 / 16 gives word 5, bit 3; for protocol 14, 0x12345 gives 0x1234
// and offset 5.
TEST(OldImportTest, AlarmListAddressByProtocol) {
    struct Case {
        std::uint8_t code;
        std::uint32_t coil;
        std::uint8_t station;
        std::uint16_t address;
        std::uint8_t offset;
    };
    const Case cases[] = {
        {2, 83, 2, 10, 3},            // S7-200: bytes and bits
        {3, 83, 5, 5, 3},             // protocol 5: 16-bit words
        {1, 17, 5, 15, 0},            // protocol 7: octal reading
        {14, 0x12345, 5, 0x1234, 5},  // protocol 14: 16-bit words
        {46, 0x12345, 5, 0x2345, 0},  // others: the low 16 bits
    };
    for (const Case& c : cases) {
        OldFileBuilder old = OneScreen(c.code);
        old.header().U8(OldFileBuilder::kAlarmStation, 5).U32(OldFileBuilder::kAlarmCoil, c.coil);
        // The empty middle text must survive as an empty entry, so the list keeps its positions.
        old.AlarmText("\xB1\xA8\xBE\xAF").AlarmText("").AlarmText("pump");
        auto project = ReadProject(Convert(old));
        const auto& alarms = project->alarmList;
        EXPECT_EQ(alarms.station, c.station) << int(c.code);
        EXPECT_EQ(alarms.address, c.address) << int(c.code);
        EXPECT_EQ(alarms.offset, c.offset) << int(c.code);
        EXPECT_EQ(alarms.areaIndex, 0);
        EXPECT_EQ(alarms.texts, (std::vector<std::string>{"\xB1\xA8\xBE\xAF", "", "pump"}));
    }
}

// A damaged structure is refused before anything is written; damage inside one element or text is
// not (see the next test).
TEST(OldImportTest, DamagedFilesAreRefused) {
    const Bytes good = OneScreen(14).Element(OldTextElement(0, 0, "t")).AlarmText("a").Build();
    auto with = [](std::function<void(OldFileBuilder&)> change) {
        OldFileBuilder old = OneScreen(14);
        change(old);
        return old.Build();
    };
    auto patched = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    struct Case {
        const char* what;
        Bytes file;
    };
    // In this file the screen record starts at byte 80 and its first element 57 bytes later; these
    // offsets are what the patches below change.
    const std::size_t screen = 80;
    const std::size_t element = screen + 57;
    const Case cases[] = {
        {"empty", {}},
        {"three bytes", {3, 'O', 'L'}},
        {"lead byte", patched(0, 4)},
        {"magic", patched(2, 'X')},
        {"header cut", Bytes(good.begin(), good.begin() + 60)},
        {"no screen", with([](OldFileBuilder& o) { o = OldFileBuilder(); })},
        {"screen count past the file", patched(76, 2)},
        {"element count past the file", patched(screen + 53, 2)},
        {"unknown element kind", patched(element + 10, 9)},
        {"kind 0", patched(element + 10, 0)},
        {"alarm count past the file", patched(29, 2)},
        {"picture longer than the file",
         with([](OldFileBuilder& o) { o.Element(testing::OldElement(old_kind::kPicture).U32(22, 0xFFFFFFFF)); })},
        {"dynamic states past the file",
         with([](OldFileBuilder& o) { o.Element(testing::OldDynamicElement(0, 0, {"a"}).U8(27, 2)); })},
    };
    // The unpatched file converts, so each throw below comes from its single change.
    ASSERT_NO_THROW(ConvertOldProject(good));
    for (const Case& c : cases) {
        EXPECT_THROW(ConvertOldProject(c.file), FormatError) << c.what;
    }
}

// One element that the project file cannot carry is left out, a text longer than its field is
// cut, a key number past the keys is kept and states past the 32 are dropped; each is noted with what was done, to
// which field, its numbers and where, and the rest converts into a file that opens.
TEST(OldImportTest, WhatCannotBeCarriedOverIsLeftOutOrCutAndReported) {
    constexpr std::uint16_t kScreen = 3;
    auto withElement = [](const Bytes& element) {
        OldFileBuilder old;
        old.Screen(kScreen, "pumps").Element(OldTextElement(0, 0, "kept")).Element(element).AlarmText("alarm");
        return old.Build();
    };
    // A field filled to its end with a two-byte character's first byte: the cut keeps whole characters.
    const std::string brokenTail = std::string(23, 'a') + "\xB1";
    OldBlock longText = OldTextElement(0, 0, brokenTail);
    // The text's stored length says 30, while the field holds 24 bytes ending in a dangling lead
    // byte; the note expects 23 bytes kept.
    longText.U8(14, 30);
    OldBlock longState = testing::OldDynamicElement(0, 0, {"on", brokenTail});
    // The second state's stored length says 26; the note expects index 2 with 23 bytes kept, again
    // dropping the lead byte.
    longState.U8(56, 26);
    // A bitmap 300 pixels wide, more than the 255 a picture element can carry, so the whole
    // element is left out.
    const Bytes wide = testing::BitmapFile(300, 1, 1, testing::kBlackWhite, Bytes(40, 0));

    Bytes longDescription = withElement(OldTextElement(0, 0, "t"));
    longDescription[80 + 2] = 45;  // the field holds 40 bytes: "pumps" and zeros
    Bytes longAlarm = withElement(OldTextElement(0, 0, "t"));
    // Sets the byte 25 from the end to 25; the expected note reads this as the single alarm text's
    // stored length, cut to 24.
    longAlarm[longAlarm.size() - 25] = 25;

    using Note = OldImportSummary::Note;
    using enum OldTextField;
    struct Case {
        const char* name;
        Bytes file;
        Note note;                        // what was done, to which field, with its numbers
        std::optional<ElementKind> kind;  // where
        std::string_view className;
        std::size_t elements;  // on the converted screen
    };
    // A left-out element leaves one element on the converted screen, while every other case keeps
    // both; 34 states lose 2, and key number 22 is kept with a note.
    const Case cases[] = {
        {"picture wider than 255", withElement(testing::OldPictureElement(0, 0, wide)),
         Note::LeftOut("element 2 of screen 3"), ElementKind::DoVuzaPic, "CDoVuzaPic", 1},
        {"text longer than its slot", withElement(longText), Note::TextCut(Text, 0, 30, 23), ElementKind::Chars,
         "CChars", 2},
        {"state text longer than its slot", withElement(longState), Note::TextCut(StateText, 2, 26, 23),
         ElementKind::Dynamic, "CDynamic", 2},
        {"x far off the canvas", withElement(OldTextElement(0x10000, 0, "far")),
         Note::LeftOut("a position of 65536 pixels"), ElementKind::Chars, "CChars", 1},
        {"y far off the canvas", withElement(OldTextElement(0, 0x800000, "far")),
         Note::LeftOut("a position of 8388608 pixels"), ElementKind::Chars, "CChars", 1},
        {"dynamic text of 34 states", withElement(testing::OldDynamicElement(0, 0, std::vector<std::string>(34, "s"))),
         Note::StatesLeftOut(2), ElementKind::Dynamic, "CDynamic", 2},
        {"key number past the keys", withElement(testing::OldElement(old_kind::kFunction).U8(14, 22)),
         Note::KeyNumberKept(22), ElementKind::Function, "CFunction", 2},
        {"description longer than its field", longDescription, Note::TextCut(Description, 0, 45, 40), std::nullopt,
         "CMainView", 2},
        {"alarm text longer than its slot", longAlarm, Note::TextCut(AlarmText, 1, 25, 24), std::nullopt,
         kOldImportAlarmList, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConvertedOldProject converted = ConvertOldProject(c.file);
        ASSERT_EQ(converted.summary.notes.size(), 1u);
        const Note& note = converted.summary.notes[0];
        EXPECT_EQ(note.change, c.note.change);
        EXPECT_EQ(note.field, c.note.field);
        EXPECT_EQ(note.index, c.note.index);
        EXPECT_EQ(note.storedBytes, c.note.storedBytes);
        EXPECT_EQ(note.keptBytes, c.note.keptBytes);
        EXPECT_EQ(note.keyNumber, c.note.keyNumber);
        EXPECT_EQ(note.states, c.note.states);
        // The reason of a left-out element is the format error's detail.
        EXPECT_NE(note.reason.find(c.note.reason), std::string::npos) << note.reason;
        // Finding an empty expected reason always succeeds, so this line is what checks that a
        // note without a reason stays without one.
        EXPECT_EQ(note.reason.empty(), c.note.reason.empty()) << note.reason;
        EXPECT_EQ(note.kind, c.kind);
        EXPECT_EQ(note.className, c.className);
        // Notes on the alarm list carry screen 0, and all others carry the screen they came from.
        EXPECT_EQ(note.screen, c.className == kOldImportAlarmList ? 0 : kScreen);

        const auto project = ReadProject(converted.project);
        ASSERT_EQ(project->screens.size(), 1u);
        EXPECT_EQ(project->screens[0]->elements.size(), c.elements);
        EXPECT_EQ(converted.summary.ElementTotal(), c.elements);
        // The first text, "kept", survives every case, so only the damaged element is affected.
        EXPECT_EQ(project->screens[0]->elements[0]->ClassName(), std::string("CChars"));
        EXPECT_EQ(project->alarmList.texts.size(), 1u);
    }
}

// Values past the editor's choices that the project file keeps are carried over without a note.
TEST(OldImportTest, LampShapesAndBarDirectionsPastThePagesAreCarriedOver) {
    OldFileBuilder old;
    // Lamp shape 2 at byte 14 and bar direction 5 at byte 48 are read back unchanged, with no
    // note.
    old.Screen(1).Element(testing::OldElement(old_kind::kLight).U8(14, 2));
    old.Element(testing::OldElement(old_kind::kBar).U8(48, 5));
    const ConvertedOldProject converted = ConvertOldProject(old.Build());
    EXPECT_TRUE(converted.summary.notes.empty());
    const auto project = ReadProject(converted.project);
    ASSERT_EQ(project->screens[0]->elements.size(), 2u);
    EXPECT_EQ(static_cast<const CLight&>(*project->screens[0]->elements[0]).symbol, 2);
    EXPECT_EQ(static_cast<const CBar&>(*project->screens[0]->elements[1]).direction, 5);
}

// A file cut anywhere before the end of its last alarm text is refused, whatever it holds.
TEST(OldImportTest, EveryTruncationIsRefused) {
    OldFileBuilder old = OneScreen(14);
    for (std::uint8_t kind : {old_kind::kText, old_kind::kRegister, old_kind::kLight, old_kind::kFunction,
                              old_kind::kBar, old_kind::kTrend}) {
        old.Element(testing::OldElement(kind, 9, 9));
    }
    old.Element(testing::OldPictureElement(0, 0, testing::BitmapFile(8, 2, 1, testing::kBlackWhite, Bytes(8, 0xF0))));
    old.Element(testing::OldDynamicElement(0, 0, {"on", "off"}));
    old.Screen(2).AlarmText("a").AlarmText("b");
    const Bytes full = old.Build();
    ASSERT_NO_THROW(ConvertOldProject(full));
    // Every prefix shorter than the full file is tried, from empty up to one byte short; the span
    // is a view, so no copy is made for each size.
    for (std::size_t size = 0; size < full.size(); ++size) {
        EXPECT_THROW(ConvertOldProject(std::span(full).first(size)), FormatError) << "cut at " << size;
    }
}

TEST(OldImportTest, ErrorsSayWhereTheDamageIs) {
    Bytes file = OneScreen(14).Screen(2).Element(OldTextElement(0, 0, "t")).Build();
    // Dropping the last 10 bytes cuts into the text of screen 2, and the message numbers elements
    // from 1.
    file.resize(file.size() - 10);
    try {
        ConvertOldProject(file);
        // Reached only if the cut file was accepted.
        FAIL() << "accepted";
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("element 1 of screen 2"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace kelvo
