// Converted element records, read back through the ordinary project reader.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "elements/element_registry.h"
#include "old_file_builder.h"
#include "project/old_import.h"
#include "project/project_file.h"
#include "support/format_error.h"

// Rows of hand-aligned tables keep their layout.
// clang-format off

namespace kelvo {
namespace {

using testing::BitmapFile;
using testing::OldBlock;
using testing::OldElement;
using testing::OldFileBuilder;
namespace old_kind = testing::old_kind;

// The stored fields of an element by name, as its field list names them.
class FieldCollector : public FieldVisitor {
public:
    // Every integer width is widened into one int64 map, so expected values can be written as
    // plain signed numbers whatever the stored type.
    void Field(std::string_view n, std::uint8_t& v) override { numbers[std::string(n)] = v; }
    void Field(std::string_view n, std::int8_t& v) override { numbers[std::string(n)] = v; }
    void Field(std::string_view n, std::uint16_t& v) override { numbers[std::string(n)] = v; }
    void Field(std::string_view n, std::int16_t& v) override { numbers[std::string(n)] = v; }
    void Field(std::string_view n, std::uint32_t& v) override { numbers[std::string(n)] = v; }
    void Field(std::string_view n, std::int32_t& v) override { numbers[std::string(n)] = v; }
    void Text(std::string_view n, std::string& v) override { texts[std::string(n)] = v; }
    void TextList(std::string_view n, std::vector<std::string>& v) override { lists[std::string(n)] = v; }
    void Blob(std::string_view n, Bytes& v) override { blobs[std::string(n)] = v; }
    // Each record of a list is visited into its own collector and reduced to a single number.
    void Records(std::string_view n, const RecordList& list) override {
        auto& out = records[std::string(n)];
        for (std::size_t i = 0; i < list.size(); ++i) {
            FieldCollector record;
            list.visit(i, record);
            // That number is the record's numeric field whose name sorts first, since std::map
            // orders its keys, or 0 when the record holds no numbers.
            out.push_back(record.numbers.empty() ? 0 : record.numbers.begin()->second);
        }
    }

    std::map<std::string, std::int64_t> numbers;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> lists;
    std::map<std::string, Bytes> blobs;
    std::map<std::string, std::vector<std::int64_t>> records;
};

// Converts a one-screen old project holding `records` and reads the result back.
std::unique_ptr<CProject> LoadConverted(std::uint8_t protocolCode, const std::vector<Bytes>& records) {
    OldFileBuilder old;
    // The builder's default protocol code is 14; this overwrites it before any screen is added.
    old.header().U8(OldFileBuilder::kProtocolCode, protocolCode);
    old.Screen(1);
    for (const Bytes& r : records) old.Element(r);
    // Conversion and the ordinary project reader run together, so a field only passes when the
    // converted bytes also read back.
    return ReadProject(ConvertOldProject(old.Build()).project);
}

// VisitFields hands out references to the fields, so the element is taken non-const.
FieldCollector FieldsOf(CBase& element) {
    FieldCollector fields;
    element.VisitFields(fields);
    return fields;
}

// Checked before converting, so an unregistered class fails with a plain message instead of a
// missing element later.
#define ASSERT_REGISTERED(className) \
    ASSERT_NE(CreateElement(className, 3), nullptr) << (className) << " is not in the element registry yet"

using Numbers = std::vector<std::pair<std::string, std::int64_t>>;

void ExpectNumbers(const FieldCollector& fields, const Numbers& expected) {
    for (const auto& [name, value] : expected) {
        const auto it = fields.numbers.find(name);
        // A missing name is recorded as a failure and the loop goes on, so one run reports every
        // absent or wrong field.
        if (it == fields.numbers.end()) {
            ADD_FAILURE() << "no field " << name;
        } else {
            EXPECT_EQ(it->second, value) << name;
        }
    }
}

// Gives the bit pattern of a negative value for the U32 writer, e.g. Neg(-100) is 0xFFFFFF9C,
// which the Register case expects back as inputLower -100.
constexpr std::uint32_t Neg(std::int32_t v) { return static_cast<std::uint32_t>(v); }

// One conversion case: the old record, the numbers expected after reading back and the texts
// compared by name; fields not listed are not checked.
struct KindCase {
    const char* name;
    const char* className;
    Bytes record;
    Numbers numbers;
    std::map<std::string, std::string> texts;
};

// Protocol 14 (old code 14) counts coils in 16-bit words; its other addresses are taken as they are.
const KindCase kKindCases[] = {
    {"Text", "CChars", OldBlock(testing::OldTextElement(100, 37, "AB\xD6\xD0")).U8(8, 1).U8(9, 1),
     {{"x", 44}, {"y", 16}, {"doubleSize", 1}, {"inverse", 1}}, {{"text", "AB\xD6\xD0"}}},
    {"Register", "CRegister",
     OldElement(old_kind::kRegister, 100, 37)
         .U8(9, 1).U32(14, 3).U32(18, 2).U32(22, 300).U32(26, 2).U32(30, 6).U32(34, 2)
         .U8(38, 1).U8(39, 0).U8(40, 1).U8(41, 1).U8(42, 1).U32(43, 100).U32(47, Neg(-100)),
     {{"x", 44}, {"y", 16}, {"doubleSize", 0}, {"inverse", 1}, {"station", 3}, {"area", 2}, {"address", 300},
      {"registerCount", 2}, {"digits", 6}, {"decimals", 2}, {"entry", 1}, {"limitsOn", 1}, {"inputUpper", 100},
      {"inputLower", -100}, {"engUpper", 1}, {"engLower", 0}, {"password", 1}, {"mode", 1}, {"signedValue", 1},
      {"dataMode", 0}, {"subAddress", 0}, {"subType", 0}},
     {}},
    {"RegisterUpperNotAboveLower", "CRegister",
     OldElement(old_kind::kRegister).U8(39, 1).U32(43, 100).U32(47, 0xFFFFFFF0),
     {{"signedValue", 0}, {"inputUpper", -15}, {"inputLower", -16}}, {}},
    {"Light", "CLight",
     OldElement(old_kind::kLight, 9, 18).U8(8, 1).U8(14, 1).U8(18, 5).U8(22, 1).U32(26, 35).U8(30, 0),
     {{"x", 4}, {"y", 8}, {"doubleSize", 1}, {"inverse", 1}, {"subAddress", 3}, {"symbol", 1}, {"station", 5},
      {"area", 1}, {"address", 2}, {"bitOffset", 0}, {"subType", 0}, {"namedRegisterCode", 0}},
     {}},
    {"LightPositiveLogic", "CLight", OldElement(old_kind::kLight).U8(30, 1), {{"inverse", 0}, {"symbol", 0}}, {}},
    {"FunctionKey", "CFunction",
     OldElement(old_kind::kFunction, 450, 140)
         .U8(9, 1).U8(14, 8).U8(18, 1).U8(19, 1).U8(20, 1).U8(21, 1).U8(22, 7).U8(26, 2).U32(30, 37)
         .U8(34, 3).U8(35, 2).U16(36, 513),
     {{"x", 200}, {"y", 62}, {"doubleSize", 0}, {"inverse", 1}, {"subAddress", 5}, {"symbol", 19}, {"station", 7},
      {"area", 2}, {"address", 2}, {"hand", 1}, {"invisible", 1}, {"password", 1}, {"action", 1},
      {"coilOperation", 3}, {"jumpKind", 2}, {"jumpScreen", 513}, {"setValue", 0}, {"keyAction", 0},
      {"formatSigned", 0}, {"subType", 0}},
     {}},
    {"Bar", "CBar",
     OldElement(old_kind::kBar)
         .U8(14, 4).U8(18, 1).U32(22, 40).U8(26, 2).U8(30, 1).U8(31, 1).U8(32, 36).U8(36, 108)
         .U32(40, 10).U32(44, 1000).U8(48, 2),
     {{"width", 16}, {"height", 48}, {"mode", 1}, {"signedValue", 0}, {"fullScale", 1000}, {"zeroScale", 10},
      {"station", 4}, {"area", 1}, {"address", 40}, {"registerCount", 2}, {"direction", 3}, {"subAddress", 0}},
     {}},
    {"BarTurnedAndScalesFixed", "CBar", OldElement(old_kind::kBar).U8(31, 1).U32(40, 500).U32(44, 20).U8(48, 3),
     {{"direction", 2}, {"fullScale", 501}, {"zeroScale", 500}}, {}},
    {"Trend", "CTide",
     OldElement(old_kind::kTrend)
         .U8(14, 4).U8(18, 1).U32(22, 40).U8(26, 1).U8(31, 0).U8(32, 200).U8(36, 90)
         .U32(40, Neg(-5)).U32(44, Neg(-16)).U8(48, 30).U32(52, 0x10005),
     {{"width", 89}, {"height", 40}, {"mode", 0}, {"signedValue", 1}, {"fullScale", -4}, {"zeroScale", -5},
      {"station", 4}, {"area", 1}, {"address", 40}, {"registerCount", 1}, {"sampleInterval", 5},
      {"samplePoints", 30}, {"subAddress", 0}},
     {}},
    {"DynamicText", "CDynamic",
     testing::OldDynamicElement(100, 37, {"a", "b"}).U8(8, 1).U8(14, 6).U8(18, 3).U32(22, 1234).U8(26, 0),
     {{"x", 44}, {"y", 16}, {"doubleSize", 1}, {"inverse", 0}, {"station", 6}, {"area", 3}, {"address", 1234},
      {"registerCount", 1}, {"mode", 0}, {"subAddress", 0}, {"settable", 0}, {"signedValue", 0}},
     {}},
    {"Picture", "CDoVuzaPic",
     testing::OldPictureElement(100, 37, BitmapFile(8, 1, 1, testing::kBlackWhite, {0x81, 0, 0, 0})),
     {{"x", 44}, {"y", 16}}, {}},
};

// Lets the test output show a case by its name rather than its bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class OldImportKindTest : public ::testing::TestWithParam<KindCase> {};

// In the cases, pixel positions become dots at 2.25 pixels a dot, rounded to nearest: 100 to 44,
// 37 to 16, 200 to 89. Protocol 14 splits a coil address into a 16-bit word and a bit: the light's
// 35 gives address 2 and subAddress 3, the key's 37 gives 2 and 5.
TEST_P(OldImportKindTest, LoadsWithTheMappedFields) {
    const KindCase& c = GetParam();
    ASSERT_REGISTERED(c.className);
    auto project = LoadConverted(14, {c.record});
    ASSERT_EQ(project->screens.size(), 1u);
    ASSERT_EQ(project->screens[0]->elements.size(), 1u);
    CBase& element = *project->screens[0]->elements[0];
    EXPECT_STREQ(element.ClassName(), c.className);
    const FieldCollector fields = FieldsOf(element);
    // An upper limit that is not above the lower one becomes lower plus one: the register's lower
    // 0xFFFFFFF0 reads as -16 and its upper 100 as -15, a trend with zero -5 and full -16 gets
    // full -4, and a bar with zero 500 and full 20 gets 501.
    ExpectNumbers(fields, c.numbers);
    // at() throws when the text field is absent, which the test reports as a failure.
    for (const auto& [name, text] : c.texts) EXPECT_EQ(fields.texts.at(name), text) << name;
}

// Each instance is named by its case's name, so a failing kind shows in the test name.
INSTANTIATE_TEST_SUITE_P(Kinds, OldImportKindTest, ::testing::ValuesIn(kKindCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// S7-200 (old code 2) and protocol 7 (old code 1) convert element addresses too.
TEST(OldImportElementsTest, AddressesByProtocol) {
    struct Case {
        const char* name;
        std::uint8_t code;
        const char* className;
        Bytes record;
        Numbers numbers;
    };
    const Case cases[] = {
        {"S7 register", 2, "CRegister", OldElement(old_kind::kRegister).U32(14, 9).U32(18, 3).U32(22, 100),
         {{"station", 2}, {"area", 2}, {"address", 12}}},
        {"S7 light", 2, "CLight", OldElement(old_kind::kLight).U8(18, 9).U32(26, 83),
         {{"station", 2}, {"address", 10}, {"subAddress", 3}}},
        {"S7 key", 2, "CFunction", OldElement(old_kind::kFunction).U8(22, 9).U32(30, 83),
         {{"station", 2}, {"address", 10}, {"subAddress", 3}}},
        {"S7 bar", 2, "CBar", OldElement(old_kind::kBar).U8(14, 9).U8(18, 1).U32(22, 100),
         {{"station", 2}, {"area", 0}, {"address", 12}}},
        {"S7 trend", 2, "CTide", OldElement(old_kind::kTrend).U8(14, 9).U8(18, 2).U32(22, 100),
         {{"station", 2}, {"area", 1}, {"address", 12}}},
        {"S7 dynamic", 2, "CDynamic", testing::OldDynamicElement(0, 0, {}).U8(14, 9).U8(18, 3).U32(22, 100),
         {{"station", 2}, {"area", 2}, {"address", 12}}},
        {"octal register", 1, "CRegister", OldElement(old_kind::kRegister).U32(14, 9).U32(22, 17),
         {{"station", 9}, {"address", 15}}},
        {"octal light", 1, "CLight", OldElement(old_kind::kLight).U32(26, 17), {{"address", 15}, {"subAddress", 0}}},
        {"octal bar", 1, "CBar", OldElement(old_kind::kBar).U32(22, 1017), {{"address", 527}}},
        {"low 16 bits", 46, "CLight", OldElement(old_kind::kLight).U32(26, 0x12345),
         {{"address", 0x2345}, {"subAddress", 0}}},
    };
    // The S7 cases divide the address by 8 and keep the remainder as subAddress, e.g. 83 becomes
    // address 10 and subAddress 3 and 100 becomes 12, and the record's station 9 is expected as 2;
    // the octal cases read the digits as octal, e.g. 1017 becomes 527.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_REGISTERED(c.className);
        auto project = LoadConverted(c.code, {c.record});
        ExpectNumbers(FieldsOf(*project->screens[0]->elements[0]), c.numbers);
    }
}

TEST(OldImportElementsTest, KeyNumbersFollowTheNewKeyOrder) {
    ASSERT_REGISTERED("CFunction");
    // Entry i is the symbol expected for old key number i; the conversion reorders the keys, e.g.
    // old 1 becomes 7 and old 8 becomes 19.
    const std::uint8_t expected[20] = {0, 7, 4, 3, 2, 1, 5, 6, 19, 18, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    std::vector<Bytes> keys;
    // One key record per old number on a single screen, so the loaded elements come in old-number
    // order.
    for (std::uint8_t old = 0; old < 20; ++old) keys.push_back(OldElement(old_kind::kFunction).U8(14, old));
    auto project = LoadConverted(14, keys);
    const auto& elements = project->screens[0]->elements;
    ASSERT_EQ(elements.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(FieldsOf(*elements[i]).numbers.at("symbol"), expected[i]) << i;
}

TEST(OldImportElementsTest, DynamicTextKeepsUpTo32States) {
    ASSERT_REGISTERED("CDynamic");
    // 0, 1, 3 and 32 states all fit; 40 goes past 32, so 8 are dropped and counted in the summary.
    for (std::size_t states : {0u, 1u, 3u, 32u, 40u}) {
        SCOPED_TRACE(states);
        std::vector<std::string> texts;
        // The state at index 1 ends in two bytes beyond ASCII, to show the texts are carried byte
        // for byte.
        for (std::size_t i = 0; i < states; ++i) texts.push_back("s" + std::to_string(i) + (i == 1 ? "\xBF\xAA" : ""));
        OldFileBuilder old;
        // The alarm text follows the record, so it only reads back when the converter consumed
        // exactly the record's variable length.
        old.Screen(1).Element(testing::OldDynamicElement(0, 0, texts)).AlarmText("after");
        const auto converted = ConvertOldProject(old.Build());
        EXPECT_EQ(converted.summary.droppedDynamicStates, states > 32 ? states - 32 : 0);
        auto project = ReadProject(converted.project);
        EXPECT_EQ(project->alarmList.texts, std::vector<std::string>{"after"});  // the record length was right
        const FieldCollector f = FieldsOf(*project->screens[0]->elements[0]);
        const auto& loadedTexts = f.lists.at("texts");
        const auto& valueTexts = f.lists.at("valueTexts");
        const auto& values = f.records.at("values");
        ASSERT_EQ(loadedTexts.size(), 64u);  // the reader pads the slots
        ASSERT_EQ(valueTexts.size(), 32u);
        ASSERT_EQ(values.size(), 32u);
        // Slots past the used states read back empty; used slot i gets the value text and value i
        // + 1, so the first state has 1.
        for (std::size_t i = 0; i < 32; ++i) {
            const bool used = i < states;
            EXPECT_EQ(loadedTexts[i], used ? texts[i] : "") << i;
            EXPECT_EQ(valueTexts[i], used ? std::to_string(i + 1) : "") << i;
            EXPECT_EQ(values[i], used ? static_cast<std::int64_t>(i + 1) : 0) << i;
        }
    }
}

// ----- Pictures -----

// A 1-bit row of `width` pixels padded to 4 bytes; '#' is a set bit.
Bytes MonoRow(std::string_view pixels) {
    // One bit a pixel, rounded up to whole 32-bit words: 10 pixels take 4 bytes, 33 would take 8.
    Bytes row((pixels.size() + 31) / 32 * 4, 0);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Pixel 0 is the high bit of byte 0, so a '#' at index 9 sets 0x40 in byte 1.
        if (pixels[i] == '#') row[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
    }
    return row;
}

Bytes Rows(std::initializer_list<Bytes> rows) {
    Bytes out;
    for (const Bytes& r : rows) out.insert(out.end(), r.begin(), r.end());
    return out;
}

struct LoadedPicture {
    Bytes info;
    Bytes pixels;
};

// Converts a one-picture screen and returns the picture's stored bitmap information and pixels.
LoadedPicture ConvertPicture(const Bytes& bitmapFile) {
    auto project = LoadConverted(14, {testing::OldPictureElement(0, 0, bitmapFile)});
    FieldCollector f = FieldsOf(*project->screens[0]->elements[0]);
    return {f.blobs.at("bitmapInfo"), f.blobs.at("pixels")};
}

TEST(OldImportPictureTest, OneBitBitmapIsKeptAsItIs) {
    ASSERT_REGISTERED("CDoVuzaPic");
    // Rows bottom-up, as the file stores them.
    const Bytes rows = Rows({MonoRow("#.#.#.#.##"), MonoRow("##########"), MonoRow(".........#")});
    // Bytes 14 to 62 of this file are the 40-byte information header and the 8-byte two-colour
    // table.
    const Bytes file = BitmapFile(10, 3, 1, testing::kBlackWhite, rows);
    const LoadedPicture picture = ConvertPicture(file);
    // The bitmap information and the pixels after the 14-byte file header.
    EXPECT_EQ(picture.info, Bytes(file.begin() + 14, file.begin() + 62));
    // The three rows keep their bottom-up order and their padding.
    EXPECT_EQ(picture.pixels, rows);
}

TEST(OldImportPictureTest, OtherBitmapsBecomeOneBitByBrightness) {
    ASSERT_REGISTERED("CDoVuzaPic");
    // Every case below draws this same image, so each must come out as these rows with the header
    // of a plain two-colour file.
    const Bytes expected = Rows({MonoRow("#.#"), MonoRow(".##")});  // bottom row first
    const Bytes whiteBlack = {255, 255, 255, 0, 0, 0, 0, 0};
    struct Case {
        const char* name;
        Bytes file;
    };
    auto gap = [&] {
        // The file header points past two unused bytes after the colour table.
        Bytes f = BitmapFile(3, 2, 1, testing::kBlackWhite, Rows({MonoRow("#.#"), MonoRow(".##")}));
        // Two bytes go in right after the headers and the two-colour table, and the pixel offset
        // at byte 10 becomes 64 to step over them.
        f.insert(f.begin() + 62, {0xEE, 0xEE});
        f[10] = 64;
        return f;
    };
    const Case cases[] = {
        {"inverted colour table", BitmapFile(3, 2, 1, whiteBlack, Rows({MonoRow(".#."), MonoRow("#..")}))},
        {"rows top first", BitmapFile(3, -2, 1, testing::kBlackWhite, Rows({MonoRow(".##"), MonoRow("#.#")}))},
        {"pixel offset past a gap", gap()},
        // 24 bits: blue, green, red; grey 128 is dark, 129 light.
        {"24 bits", BitmapFile(3, 2, 24, {},
                               {255, 255, 255, 0, 0, 0, 129, 129, 129, 0, 0, 0,  //
                                128, 128, 128, 200, 100, 100, 255, 255, 255, 0, 0, 0})},
        // 8 bits with a short colour table: index 5 lies past it and shows black.
        {"8 bits", [] {
             // With 3 colours used, the row indices 1, 2, 1 give light, dark, light and 5, 1, 1
             // give dark, light, light, matching the expected rows.
             Bytes f = BitmapFile(3, 2, 8, {0, 0, 0, 0, 200, 200, 200, 0, 10, 10, 10, 0},
                                  {1, 2, 1, 0, 5, 1, 1, 0});
             f[46] = 3;  // colours used
             return f;
         }()},
    };
    const Bytes mono = BitmapFile(3, 2, 1, testing::kBlackWhite, expected);
    const Bytes monoInfo(mono.begin() + 14, mono.begin() + 62);
    // In the 24-bit case the bottom row of white, black and grey 129 gives "#.#", and the top row
    // of grey 128, blue 200 with green and red 100, and white gives ".##".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedPicture picture = ConvertPicture(c.file);
        EXPECT_EQ(picture.pixels, expected);
        EXPECT_EQ(picture.info, monoInfo);
    }
}

// A picture whose bitmap cannot become a picture is left out and reported; the screen stays.
TEST(OldImportPictureTest, UnusableBitmapsLeaveThePictureOut) {
    // Returns a copy of the file with one byte changed and the rest as the good file has them.
    auto patched = [](Bytes file, std::size_t at, std::uint8_t value) {
        file[at] = value;
        return file;
    };
    // An 8 by 1 one-bit file, the base for every patched case.
    const Bytes good = BitmapFile(8, 1, 1, testing::kBlackWhite, {0xF0, 0, 0, 0});
    // The patched offsets are the standard bitmap header fields: 14 the information header size,
    // 18 width, 22 height, 28 bits a pixel, 30 compression and 46 colours used, where 3 is more
    // than one bit allows.
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"shorter than its headers", Bytes(good.begin(), good.begin() + 40)},
        {"rows missing", Bytes(good.begin(), good.end() - 1)},
        {"16 bits", patched(good, 28, 16)},
        {"compressed", patched(good, 30, 1)},
        {"information header too small", patched(good, 14, 12)},
        {"no width", patched(good, 18, 0)},
        {"no height", patched(good, 22, 0)},
        {"wider than a picture", BitmapFile(256, 1, 1, testing::kBlackWhite, Bytes(32, 0))},
        {"taller than a picture", BitmapFile(1, 129, 1, testing::kBlackWhite, Bytes(4 * 129, 0))},
        {"colour table longer than the bits allow", patched(good, 46, 3)},
    };
    // The unpatched file is converted first as a baseline for the cases that follow.
    OldFileBuilder ok;
    ok.Screen(1).Element(testing::OldPictureElement(0, 0, good));
    ASSERT_NO_THROW(ConvertOldProject(ok.Build()));
    for (const Case& c : cases) {
        OldFileBuilder old;
        old.Screen(1).Element(testing::OldPictureElement(0, 0, c.file));
        const ConvertedOldProject converted = ConvertOldProject(old.Build());
        // Each bad bitmap removes only the picture: no element is counted, exactly one note
        // records it as left out with a reason naming its bitmap, and the screen still reads back,
        // empty.
        EXPECT_EQ(converted.summary.ElementTotal(), 0u) << c.name;
        ASSERT_EQ(converted.summary.notes.size(), 1u) << c.name;
        EXPECT_EQ(converted.summary.notes[0].className, "CDoVuzaPic");
        EXPECT_EQ(converted.summary.notes[0].change, OldImportChange::LeftOut);
        EXPECT_NE(converted.summary.notes[0].reason.find("its bitmap"), std::string::npos)
            << converted.summary.notes[0].reason;
        EXPECT_TRUE(ReadProject(converted.project)->screens[0]->elements.empty()) << c.name;
    }
}

}  // namespace
}  // namespace kelvo
// clang-format on
