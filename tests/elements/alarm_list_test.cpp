/*
 * Tests CAlarmList, which holds the station, area, address, offset and subtype of one alarm list
 * together with its texts, against protocol profiles built by hand here. CoilAddress turns the
 * stored address into the bytes of an AlarmCoilAddress by a per-protocol rule. The compile tests
 * call Compile, Relocate, AssignOffsets and AppendCompiled in that order. Compile fills header and
 * textBlock and adds glyphs to the shared ImageTables, Relocate shifts the glyph indices in the
 * texts, AssignOffsets writes each record's offset into the header, and AppendCompiled appends
 * header then records. Further tests cover the editing helpers, the archive record via Store and
 * Load, and VisitFields.
 */
#include "elements/alarm_list.h"

#include <gtest/gtest.h>

#include <map>

#include "support/format_error.h"
#include "support/gbk.h"

namespace kelvo {
namespace {

using Names = std::vector<std::string>;

// Joins byte pieces in order, used to build the expected images.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Zeros(std::size_t n) { return Bytes(n, 0); }

// The area lists of one protocol, as its profile offers them.
ProtocolProfile Profile(Names keyBits, Names lightBits, Names alarmBits, Names words) {
    // Only the four area lists are set; every other profile field keeps its default, so tests that
    // need station or address ranges set them themselves.
    ProtocolProfile p;
    p.keyBitAreas = std::move(keyBits);
    p.lightBitAreas = std::move(lightBits);
    p.alarmBitAreas = std::move(alarmBits);
    p.wordAreas = std::move(words);
    return p;
}

// Protocol 1 offers B, W, D everywhere.
ProtocolProfile Protocol1Profile() {
    return Profile({"B", "W", "D"}, {"B", "W", "D"}, {"B", "W", "D"}, {"B", "W", "D"});
}

const std::string kHigh = "\xB8\xDF";  // a two-byte GBK character

TEST(CAlarmListTest, CoilAddressByProtocolTable) {
    struct Case {
        int protocol;
        ProtocolProfile profile;
        std::uint8_t area;
        std::uint16_t address;
        AlarmCoilAddress expected;  // station, area code, address high/low, area mode, bit number, sub-address
    };
    const ProtocolProfile modbus = Profile({"0x"}, {"0x", "1x"}, {"0x", "1x"}, {"4x", "3x"});
    const ProtocolProfile fx = Profile({"M"}, {"M"}, {"M"}, {"D"});
    const ProtocolProfile extend = Profile({"0x", "4x"}, {"0x", "1x", "3x", "4x"}, {"0x", "3x", "4x"}, {"3x", "4x"});
    const ProtocolProfile ec20 = Profile({"M", "SM", "Y"}, {"M", "SM", "Y"}, {"M", "SM"}, {"D"});
    const ProtocolProfile vigor = Profile({"M", "Y", "S"}, {"X", "M", "Y", "S"}, {"M"}, {"D"});
    const ProtocolProfile keyence = Profile({"R"}, {"R"}, {"R"}, {"DM", "TM"});
    const ProtocolProfile hitachi = Profile({"R", "M"}, {"R", "M"}, {"R", "M"}, {"WM", "WR"});
    const ProtocolProfile cp1h =
        Profile({"H", "W", "CIO", "A"}, {"H", "W", "CIO", "A"}, {"H", "W", "CIO", "A"}, {"D", "H", "W", "CIO", "A"});
    const ProtocolProfile tp03 = Profile({"M", "S"}, {"X", "Y", "M", "S"}, {"M", "S"}, {"D"});
    const ProtocolProfile kinco = Profile({"M", "Q"}, {"M", "Q", "I"}, {"M", "Q"}, {"VW"});
    const ProtocolProfile abb = Profile({"CTL"}, {"CTL"}, {"ALM"}, {"Int", "Float"});
    const ProtocolProfile pelto = Profile({"B"}, {"B"}, {"B"}, {"W"});
    const ProtocolProfile none = Profile({}, {}, {}, {"DM"});

    // Station 9, offset 5, sub-type 7 throughout, so each byte shows which field it came from.
    const Case cases[] = {
        // Coils in 32-bit groups: A >> 13, A >> 5, bit A & 0x1F.
        {3, modbus, 1, 0xA5C3, {9, 0x80, 0x05, 0x2E, 4, 0x03, 0}},
        {13, fx, 0, 0x1234, {9, 0x00, 0x00, 0x91, 4, 0x14, 0}},
        {10, fx, 0, 0x1234, {9, 0x00, 0x00, 0x91, 4, 5, 0x14}},
        {17, Profile({"F"}, {"F"}, {"F"}, {"R"}), 0, 0x1234, {9, 0x00, 0x00, 0x91, 4, 5, 0x14}},
        // Byte groups: A >> 11, A >> 3, sub-address A & 7.
        {4, fx, 0, 0x1234, {9, 0x00, 0x02, 0x46, 1, 5, 4}},
        {46, fx, 0, 0x1234, {9, 0x00, 0x02, 0x46, 1, 5, 4}},
        // Word groups: A >> 12, A >> 4.
        {7, fx, 0, 0x1234, {9, 0x00, 0x01, 0x23, 2, 4, 0}},
        {20, ec20, 1, 0x1234, {9, 0x32, 0x01, 0x23, 2, 4, 4}},
        {20, ec20, 0, 0x1234, {9, 0x22, 0x01, 0x23, 2, 4, 4}},
        {23, vigor, 0, 0x1234, {9, 0x20, 0x01, 0x23, 2, 4, 4}},  // from the writable list, not the readable one
        {26, hitachi, 0, 0x1234, {9, 0xB2, 0x01, 0x23, 2, 5, 4}},
        {26, hitachi, 1, 0x1234, {9, 0xD2, 0x01, 0x23, 2, 5, 4}},
        {26, hitachi, 7, 0x1234, {9, 0xD2, 0x01, 0x23, 2, 5, 4}},
        {28, tp03, 1, 0x1234, {9, 0x42, 0x01, 0x23, 2, 5, 4}},
        // Counted from 1; the register areas of 19 and 25 take two coils per step.
        {19, extend, 1, 0x1236, {9, 0x32, 0x09, 0x1A, 4, 5, 0x15}},
        {25, extend, 2, 0x1235, {9, 0x12, 0x09, 0x1A, 4, 5, 5}},
        {19, extend, 0, 0x1236, {9, 0x00, 0x00, 0x91, 4, 5, 0x15}},
        {21, Profile({"0x", "4x"}, {"0x", "4x"}, {"0x"}, {"4x"}), 0, 0x1236, {9, 0x00, 0x00, 0x91, 4, 5, 0x15}},
        // Coil 0 where coils count from 1 is taken as the first coil, not wrapped round.
        {19, extend, 0, 0, {9, 0x00, 0x00, 0x00, 4, 5, 0x00}},
        {25, extend, 1, 0, {9, 0x32, 0x00, 0x00, 4, 5, 5}},
        // Plain address bytes.
        {24, keyence, 0, 0x1234, {9, 0x10, 0x12, 0x34, 0, 0, 0}},
        {37, keyence, 0, 0x1234, {9, 0x10, 0x12, 0x34, 0, 0, 0}},
        {27, cp1h, 1, 0x1234, {9, 0xA2, 0x12, 0x34, 2, 5, 5}},  // code of the next register area
        {27, cp1h, 3, 0x1234, {9, 0xC2, 0x12, 0x34, 2, 5, 5}},
        {36, fx, 0, 0x1234, {9, 0x12, 0x12, 0x34, 1, 0, 5}},
        {35, Profile({"M", "X", "Y"}, {"M", "X", "Y"}, {"M"}, {"AI"}), 0, 0x1234, {9, 0x12, 0x12, 0x34, 2, 0, 0}},
        {2, fx, 0, 0x1234, {9, 0x00, 0x12, 0x34, 1, 5, 5}},
        {5, Profile({"IR"}, {"IR"}, {"IR"}, {"DM"}), 0, 0x1234, {9, 0x00, 0x12, 0x34, 2, 5, 5}},
        {44, abb, 0, 0x1234, {9, 0x04, 0x12, 0x34, 4, 5, 7}},
        // Area mode from the area code's low nibble.
        {1, Protocol1Profile(), 2, 0x1234, {9, 0x04, 0x12, 0x34, 4, 5, 7}},
        {41, pelto, 0, 0x1234, {9, 0x01, 0x12, 0x34, 0, 5, 7}},
        {40, none, 0, 0x1234, {9, 0x00, 0x12, 0x34, 0, 5, 7}},
        // Bit pairs: A >> 9, A >> 1, sub-address (A & 1) * 8 + offset.
        {29, kinco, 1, 0x1235, {9, 0x22, 0x09, 0x1A, 2, 0, 13}},
        {30, kinco, 0, 0x1234, {9, 0x12, 0x09, 0x1A, 2, 0, 5}},
    };
    for (const auto& c : cases) {
        CAlarmList list(c.protocol);
        list.station = 9;
        list.offset = 5;
        list.subType = 7;
        list.areaIndex = c.area;
        list.address = c.address;
        // The context is built from the same protocol that the list was constructed with, so the
        // constructor's protocol and the profile always agree.
        const AlarmCoilAddress got = list.CoilAddress({c.protocol, c.profile});
        const auto& e = c.expected;
        EXPECT_EQ(got, e) << "protocol " << c.protocol << " area " << int(c.area) << ": got code " << int(got.areaCode)
                          << " addr " << int(got.addressHigh) << "/" << int(got.addressLow) << " mode "
                          << int(got.areaMode) << " bit " << int(got.bitNumber) << " sub " << int(got.subAddress);
    }
}

TEST(CAlarmListTest, CompiledHeaderAndTextRecords) {
    const ProtocolProfile profile = Profile({"0x"}, {"0x", "1x"}, {"0x", "1x"}, {"4x", "3x"});
    CAlarmList list(3);
    list.station = 2;
    list.areaIndex = 1;
    list.address = 0x0123;
    list.texts = {"AB", "", kHigh};

    ImageTables tables;
    tables.singleByteChars = {'B'};  // used by a screen before the alarm list
    list.Compile({3, profile}, tables);
    // Base 5 applies to the two-byte glyph indices in the texts; the one-byte glyphs in "AB" keep
    // their indices.
    list.Relocate(RelocationBases{5, 0, 0});
    list.AssignOffsets(100);
    // The image already holds one byte, so the test also checks that AppendCompiled appends rather
    // than overwriting.
    Bytes image = {0xEE};
    list.AppendCompiled(image);

    // Ten fixed bytes, then three bytes per text: its index and its big-endian image offset. The
    // header is 10 + 3 * 3 = 19 bytes, so the first record sits at 119, and the following ones at
    // 119 + 20 = 139 and 139 + 18 = 157.
    const Bytes header = {3, 1,    0,   2, 0x80, 0x00, 0x09, 4, 0x03, 0,  //
                          0, 0x00, 119,                                   // 100 + header of 19 bytes
                          1, 0x00, 139,                                   // + 18 + 2
                          2, 0x00, 157};                                  // + 18
    // Each record is a length byte, 17 zero bytes and the text's glyph bytes: "AB" becomes 1, 0
    // because 'B' already held index 0 and 'A' takes 1, the empty text takes 18 bytes, and the
    // two-byte character's second byte is its new index 0 plus base 5.
    const Bytes records = Concat({{2},
                                  Zeros(17),
                                  {1, 0},  //
                                  {0},
                                  Zeros(17),  //
                                  {2},
                                  Zeros(17),
                                  {0x80, 0x05}});
    EXPECT_EQ(image, Concat({{0xEE}, header, records}));
    EXPECT_EQ(list.CompiledSize(), header.size() + records.size());
    // The empty text adds no glyph, and 'B' is not added a second time.
    EXPECT_EQ(tables.singleByteChars, (Bytes{'B', 'A'}));
    EXPECT_EQ(tables.doubleByteChars, (std::vector<std::uint16_t>{0xB8DF}));

    // A second compile starts from scratch.
    list.texts = {"A"};
    list.Compile({3, profile}, tables);
    // One text gives a 10 + 3 = 13-byte header and an 18 + 1 = 19-byte record, so nothing from the
    // first compile remains.
    EXPECT_EQ(list.CompiledSize(), 13u + 19u);
}

TEST(CAlarmListTest, ListWithoutTextsCompilesToNothing) {
    const ProtocolProfile profile = Protocol1Profile();
    CAlarmList list(1);
    ImageTables tables;
    list.Compile({1, profile}, tables);
    list.Relocate(RelocationBases{4, 0, 0});
    list.AssignOffsets(500);
    Bytes image;
    list.AppendCompiled(image);
    EXPECT_FALSE(list.HasTexts());
    EXPECT_TRUE(image.empty());
    // With no texts, not even the ten-byte header is emitted.
    EXPECT_EQ(list.CompiledSize(), 0u);
}

TEST(CAlarmListTest, CompileKeepsCountAndLengthBytesExact) {
    const ProtocolProfile profile = Profile({"M"}, {"M"}, {"M"}, {"D"});
    ImageTables tables;

    // The count byte cannot say 256: a longer list (from a file) compiles its first 255 texts.
    CAlarmList many(4);
    many.texts.assign(300, "a");
    many.Compile({4, profile}, tables);
    many.AssignOffsets(0);
    EXPECT_EQ(many.header[0], 255);
    EXPECT_EQ(many.header.size(), 10u + 3 * 255);
    EXPECT_EQ(many.textBlock.size(), 255u * 19);
    // The last header entry starts at 10 + 3 * 254, and its offset field one byte later points
    // past the header and the 254 earlier 19-byte records, since AssignOffsets started from 0.
    EXPECT_EQ(std::size_t{GetU16BE(many.header, 10 + 3 * 254 + 1)}, many.header.size() + 254 * 19);

    // A text longer than its length byte is cut before a whole character.
    CAlarmList longText(4);
    // The text is 256 bytes, one more than the length byte can hold; cutting at 255 would split
    // the two-byte character, so it is cut to 254.
    longText.texts = {std::string(254, 'a') + kHigh, "b"};
    longText.Compile({4, profile}, tables);
    longText.AssignOffsets(0);
    EXPECT_EQ(longText.textBlock[0], 254);
    EXPECT_EQ(longText.textBlock.size(), (18u + 254) + 19);
    // The second entry's offset field sits at 10 + 3 + 1 = 14, and its value is the 16-byte header
    // plus the first record of 18 + 254 bytes.
    EXPECT_EQ(GetU16BE(longText.header, 14), 16 + 18 + 254);  // second record
}

TEST(CAlarmListTest, RelocationTouchesOnlyTheTexts) {
    const ProtocolProfile profile = Profile({"M"}, {"M"}, {"M"}, {"D"});
    CAlarmList list(4);
    list.texts = {kHigh + "x" + kHigh, "\xC4\xE3"};
    ImageTables tables;
    tables.doubleByteChars = {0x1111, 0x2222};
    list.Compile({4, profile}, tables);
    const Bytes before = list.textBlock;
    // Only the first base moves the glyph indices seen here; the other two bases are 9, yet the
    // one-byte glyph at byte 20 stays 0.
    list.Relocate(RelocationBases{3, 9, 9});
    Bytes expected = before;
    expected[19] = 0x05;  // index 2 + 3
    expected[22] = 0x05;
    // The first record is 18 + 5 = 23 bytes, so the second record's text starts at 23 + 18, and
    // the second byte of its character lies at 23 + 19; that character became index 3, so it is
    // now 3 + 3 = 6.
    expected[23 + 19] = 0x06;
    EXPECT_EQ(list.textBlock, expected);
    EXPECT_EQ(before[20], 0);  // "x", the first one-byte glyph
}

TEST(CAlarmListTest, TextLimitByProtocolAndArea) {
    const ProtocolProfile p1 = Protocol1Profile();
    const ProtocolProfile modbus = Profile({"0x"}, {"0x", "1x"}, {"0x", "1x"}, {"4x", "3x"});
    const ProtocolProfile empty = Profile({}, {}, {}, {});
    struct Case {
        int protocol;
        const ProtocolProfile& profile;
        std::uint8_t area;
        std::size_t limit;
    };
    const Case cases[] = {
        {1, p1, 0, 8},   // B: one byte
        {1, p1, 1, 16},  // W: two bytes
        {1, p1, 2, 32},  // D: four bytes
        {1, p1, 9, 32},  // past the list: its last area
        {1, empty, 0, 0}, {3, modbus, 0, CAlarmList::kMaxTexts}, {40, empty, 0, CAlarmList::kMaxTexts},
    };
    // Protocol 1 allows 8 texts per byte of area width; an empty profile allows none, and the
    // other protocols here get kMaxTexts whatever the area.
    for (const auto& c : cases) {
        EXPECT_EQ(CAlarmList::TextLimit({c.protocol, c.profile}, c.area), c.limit) << c.protocol << "/" << int(c.area);
    }
}

// The profiles that ApplyProtocolProfile builds for protocols 1 and 19 agree with the hand-built
// ones above.
TEST(CAlarmListTest, LimitsAndOffsetWithTheProtocolsOwnProfiles) {
    ProtocolProfile p1;
    ApplyProtocolProfile(p1, 1, 1);
    EXPECT_EQ(CAlarmList::TextLimit({1, p1}, 0), 8u);
    EXPECT_EQ(CAlarmList::TextLimit({1, p1}, 2), 32u);
    ProtocolProfile p19;
    ApplyProtocolProfile(p19, 19, 1);
    EXPECT_FALSE(CAlarmList::OffsetEditable({19, p19}, 0));
    EXPECT_TRUE(CAlarmList::OffsetEditable({19, p19}, 1));
}

TEST(CAlarmListTest, SmallerAreaDropsTextsFromTheEnd) {
    const ProtocolProfile p1 = Protocol1Profile();
    CAlarmList list(1);
    for (int i = 0; i < 20; ++i) list.texts.push_back(std::to_string(i));
    // Area 1 allows 16 texts, so the last 4 of the 20 are dropped.
    list.SelectArea({1, p1}, 1);
    EXPECT_EQ(list.texts.size(), 16u);
    // A larger limit does not bring the dropped texts back.
    list.SelectArea({1, p1}, 2);
    EXPECT_EQ(list.texts.size(), 16u);
    list.SelectArea({1, p1}, 0);
    EXPECT_EQ(list.areaIndex, 0);
    // Area 0 allows 8, so the list keeps its first 8 texts and takes the new area index.
    EXPECT_EQ(list.texts, (Names{"0", "1", "2", "3", "4", "5", "6", "7"}));
}

TEST(CAlarmListTest, LeavingTheEditBoxStoresTheText) {
    struct Case {
        const char* what;
        Names before;
        std::size_t row;
        std::string text;
        std::size_t limit;
        bool stored;
        Names after;
    };
    const Case cases[] = {
        {"append after the last", {"a"}, 1, "b", 8, true, {"a", "b"}},
        {"append an empty row", {"a"}, 1, "", 8, true, {"a", ""}},
        {"append at the limit", {"a", "b"}, 2, "c", 2, false, {"a", "b"}},
        {"past the append row", {"a"}, 2, "x", 8, false, {"a"}},
        {"replace in the middle", {"a", "b", "c"}, 1, "x", 8, true, {"a", "x", "c"}},
        {"clear the last", {"a", "b", "c"}, 2, "", 8, true, {"a", "b", ""}},
        {"clear with texts after", {"a", "b", "c"}, 0, "", 8, true, {"", "b", "c"}},
        {"clear with empties after", {"a", "b", "", ""}, 1, "", 8, true, {"a", ""}},
        {"clear with a text after empties", {"a", "b", "", "d"}, 1, "", 8, true, {"a", "", "", "d"}},
        {"edit a row beyond a smaller limit", {"a", "b", "c"}, 2, "z", 2, true, {"a", "b", "z"}},
    };
    // The rules shown by the cases: an existing row may always be replaced, even past a smaller
    // limit. A new row may be added only at the end and below the limit. Clearing a row drops the
    // empty rows right after it when nothing follows them, but the cleared row itself stays.
    for (const auto& c : cases) {
        CAlarmList list(3);
        list.texts = c.before;
        EXPECT_EQ(list.StoreText(c.row, c.text, c.limit), c.stored) << c.what;
        EXPECT_EQ(list.texts, c.after) << c.what;
    }

    CAlarmList list(3);
    // 255 'a' plus a two-byte character is 257 bytes; the stored text is cut to the 255 bytes that
    // fit, while the limit of 8 only counts rows.
    ASSERT_TRUE(list.StoreText(0, std::string(255, 'a') + kHigh, 8));
    EXPECT_EQ(list.texts[0], std::string(255, 'a'));
}

TEST(CAlarmListTest, GridRowsAndEnterNavigation) {
    CAlarmList list(3);
    list.texts = {"a", "b"};
    // The rows are the texts plus one for appending, capped at the limit; a list already longer
    // than the limit shows all its texts.
    EXPECT_EQ(list.EditableRows(8), 3u);
    EXPECT_EQ(list.EditableRows(2), 2u);
    list.texts.assign(10, "x");
    EXPECT_EQ(list.EditableRows(8), 10u);

    // Enter moves to the next row, and from the last row below the limit back to row 0; an empty
    // text ends editing with nullopt.
    EXPECT_EQ(CAlarmList::NextEditRow(0, "x", 8), 1u);
    EXPECT_EQ(CAlarmList::NextEditRow(6, "x", 8), 7u);
    EXPECT_EQ(CAlarmList::NextEditRow(7, "x", 8), 0u);  // at the limit: back to the first text
    EXPECT_EQ(CAlarmList::NextEditRow(3, "", 8), std::nullopt);
}

TEST(CAlarmListTest, CancelRestoresTheTextsOfTheOpenedDialog) {
    CAlarmList list(3);
    list.texts = {"a", "b"};
    list.SaveTexts();
    list.StoreText(0, "x", 8);
    list.StoreText(2, "c", 8);
    // All the edits and the cut after SaveTexts are undone by RestoreSavedTexts, which returns the
    // saved snapshot.
    list.CutToLimit(1);
    list.RestoreSavedTexts();
    EXPECT_EQ(list.texts, (Names{"a", "b"}));
}

TEST(CAlarmListTest, AddressControlsFollowTheProfile) {
    ProtocolProfile extend = Profile({"0x", "4x"}, {"0x", "1x", "3x", "4x"}, {"0x", "3x", "4x"}, {"3x", "4x"});
    extend.stationMin = 1;
    extend.stationMax = 247;
    extend.bitAddressMax = 65535;
    extend.bitIndexMax = 15;
    EXPECT_FALSE(CAlarmList::OffsetEditable({19, extend}, 0));
    EXPECT_TRUE(CAlarmList::OffsetEditable({19, extend}, 1));
    EXPECT_TRUE(CAlarmList::OffsetEditable({25, extend}, 2));
    EXPECT_TRUE(CAlarmList::OffsetEditable({3, extend}, 0));

    const AlarmFieldRanges r = CAlarmList::FieldRanges({19, extend});
    EXPECT_EQ(r.stationMin, 1);
    EXPECT_EQ(r.stationMax, 247);
    // Protocol 19 counts its addresses from 1, so its lowest address is 1; protocol 3 starts at 0.
    // The other bounds are copied from the profile.
    EXPECT_EQ(r.addressMin, 1);
    EXPECT_EQ(r.addressMax, 65535);
    EXPECT_EQ(r.offsetMax, 15);
    EXPECT_EQ(CAlarmList::FieldRanges({3, extend}).addressMin, 0);
}

TEST(CAlarmListTest, DefaultsByProtocol) {
    // The default station depends on the protocol number passed in.
    EXPECT_EQ(CAlarmList(5).station, 0);
    EXPECT_EQ(CAlarmList(2).station, 2);
    EXPECT_EQ(CAlarmList(17).station, 1);
    CAlarmList list(3);
    list.texts = {"a"};
    list.address = 7;
    // Reset clears the texts and the address and sets the station that a new list of protocol 2
    // would have.
    list.Reset(2);
    EXPECT_TRUE(list.texts.empty());
    EXPECT_EQ(list.address, 0);
    EXPECT_EQ(list.station, 2);
}

// The record of station 3, address 0x0102, offset 4, area 1, sub-type 5 and the texts "ab", "".
Bytes SampleRecord() { return Concat({{3, 0x02, 0x01, 4, 1, 5}, Zeros(100), {2, 0, 2, 'a', 'b', 0}}); }

TEST(CAlarmListTest, RecordWriteAndReadBack) {
    CAlarmList list(3);
    list.station = 3;
    list.address = 0x0102;
    list.offset = 4;
    list.areaIndex = 1;
    list.subType = 5;
    list.texts = {"ab", ""};
    ArchiveWriter w;
    list.Store(w);
    // The record is station, two address bytes in low-then-high order, offset, area and subtype,
    // then 100 zero bytes, a two-byte text count, and each text as a length byte followed by its
    // bytes.
    EXPECT_EQ(w.bytes(), SampleRecord());

    CAlarmList read(1);
    // Load must replace these texts rather than add to them.
    read.texts = {"old", "texts", "go"};
    ArchiveReader r(w.bytes(), nullptr);
    read.Load(r);
    // Load consumes exactly one record, and storing what it read gives the same bytes again.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(read.texts, list.texts);
    ArchiveWriter again;
    read.Store(again);
    EXPECT_EQ(again.bytes(), w.bytes());
}

TEST(CAlarmListTest, BadRecordsAreFormatErrors) {
    const Bytes good = SampleRecord();
    const Bytes truncated(good.begin(), good.end() - 1);
    // A count of 60000 texts with two bytes left.
    const Bytes hugeCount = Concat({{3, 0, 0, 0, 0, 0}, Zeros(100), {0x60, 0xEA, 1, 'a'}});
    // This is a count of 1 and then a length byte of 0xFF with only four bytes after it.
    const Bytes longText = Concat({{3, 0, 0, 0, 0, 0}, Zeros(100), {1, 0, 0xFF, 0x00, 0x10, 'a'}});
    // The 50 zero bytes do not even cover the 106-byte fixed part of a record.
    for (const Bytes& bytes : {truncated, hugeCount, longText, Bytes(50, 0)}) {
        CAlarmList list(3);
        ArchiveReader r(bytes, nullptr);
        EXPECT_THROW(list.Load(r), FormatError) << bytes.size();
    }
}

// Sets every visited field to a fixed value, as the JSON reader would.
class SettingVisitor : public FieldVisitor {
public:
    void Field(std::string_view name, std::uint8_t& v) override {
        // The value comes from the map by field name; at() throws for a field that has no entry.
        v = static_cast<std::uint8_t>(values.at(std::string(name)));
    }
    // Only 8- and 16-bit unsigned fields and the text list are expected; any other kind of field
    // records a test failure.
    void Field(std::string_view name, std::int8_t&) override { Unexpected(name); }
    void Field(std::string_view name, std::uint16_t& v) override {
        v = static_cast<std::uint16_t>(values.at(std::string(name)));
    }
    void Field(std::string_view name, std::int16_t&) override { Unexpected(name); }
    void Field(std::string_view name, std::uint32_t&) override { Unexpected(name); }
    void Field(std::string_view name, std::int32_t&) override { Unexpected(name); }
    void Text(std::string_view name, std::string&) override { Unexpected(name); }
    void TextList(std::string_view name, std::vector<std::string>& list) override {
        EXPECT_EQ(name, "texts");
        list = {"ab", ""};
    }
    void Blob(std::string_view name, Bytes&) override { Unexpected(name); }
    void Records(std::string_view name, const RecordList&) override { Unexpected(name); }

    std::map<std::string, int> values{
        {"station", 3}, {"address", 0x0102}, {"offset", 4}, {"areaIndex", 1}, {"subType", 5}};

private:
    static void Unexpected(std::string_view name) { ADD_FAILURE() << "unexpected field " << name; }
};

TEST(CAlarmListTest, VisitedFieldsDetermineTheRecord) {
    CAlarmList list(2);
    // The protocol and texts differ from the sample, so a record equal to SampleRecord shows that
    // VisitFields reaches every field that Store writes.
    list.texts = {"x", "y", "z"};
    SettingVisitor visitor;
    list.VisitFields(visitor);
    ArchiveWriter w;
    list.Store(w);
    EXPECT_EQ(w.bytes(), SampleRecord());
}

TEST(CAlarmListTest, CutGbkTextKeepsWholeCharacters) {
    // The text is cut to at most the given byte count without splitting a two-byte character: "a"
    // plus a two-byte character keeps only "a" at 2 bytes and all of it at 3.
    EXPECT_EQ(CutGbkText("abc", 2), "ab");
    EXPECT_EQ(CutGbkText("a" + kHigh, 2), "a");
    EXPECT_EQ(CutGbkText("a" + kHigh, 3), "a" + kHigh);
    EXPECT_EQ(CutGbkText("a\xB8", 5), "a\xB8");  // a lone lead byte at the end counts as one byte
}

}  // namespace
}  // namespace kelvo
