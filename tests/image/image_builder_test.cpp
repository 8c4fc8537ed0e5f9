// The container rules of the download image: regions, glyph bases, directory order, header
// fields and the checks made before a download.
#include <gtest/gtest.h>

#include <algorithm>

#include "elements/builtin_glyphs.h"
#include "image/image_format.h"
#include "image/image_header.h"
#include "image/image_messages.h"
#include "image_test_support.h"

namespace kelvo {
namespace {

using namespace image_test;
namespace h = image_format::header;

// True when no element of any screen still holds a compiled record and the alarm list's header and
// text block are both empty. Each build, built or refused, must leave the project in this state.
bool AllReleased(const CProject& p) {
    for (const auto& s : p.screens) {
        for (const auto& e : s->elements) {
            if (e->HasCompiled()) return false;
        }
    }
    return p.alarmList.header.empty() && p.alarmList.textBlock.empty();
}

// The compiled record of the element at `index` in the directory of the first screen.
std::size_t RecordOffset(const DownloadImage& image, std::size_t index) {
    // Directory entries are 3 bytes each: byte 0 is the element kind and bytes 1 and 2 give the
    // record's offset.
    return U16At(image.bytes, image.layout.directory.offset + 3 * index + 1);
}

TEST(ImageGlyphArea, WithoutIndicatorKeyGlyphsComeFirstAndTextsFollowThem) {
    auto p = NewProject();
    CMainView& s = *p->screens[0];
    AddKey(s, 5);
    AddText(s, "\xB0\xA1");
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    const ImageLayout& l = r.image.layout;
    // Without indicator lights the lamp glyph region is empty, and the key glyphs start right
    // after the 48-byte header.
    EXPECT_FALSE(l.indicators);
    EXPECT_EQ(l.indicatorGlyphs.size, 0u);
    EXPECT_EQ(l.keyGlyphs, (ImageRegion{48, 32}));
    EXPECT_TRUE(std::equal(KeyGlyph(5).begin(), KeyGlyph(5).end(), r.image.bytes.begin() + 48));
    // Byte 16 of the key's record holds its glyph slot.
    EXPECT_EQ(r.image.bytes[RecordOffset(r.image, 0) + 16], 0);  // key glyph slot 0
    const std::size_t text = RecordOffset(r.image, 1);
    // Double-byte references are numbered after the key glyphs, so one key glyph makes the text's
    // first character 0x8000 + 1.
    EXPECT_EQ(U16At(r.image.bytes, text + 4), 0x8001);  // T = K = 1
}

TEST(ImageGlyphArea, OneIndicatorLightAddsTheLampGlyphsAndMovesEverySlot) {
    auto p = NewProject();
    CMainView& s = *p->screens[0];
    AddKey(s, 5, /*hand=*/true);
    AddText(s, "\xB0\xA1\xB0\xA2");
    AddLight(s);
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    const Bytes& b = r.image.bytes;
    const ImageLayout& l = r.image.layout;
    // One light is enough to add all four lamp glyphs, 32 bytes each, right after the header.
    EXPECT_TRUE(l.indicators);
    EXPECT_EQ(l.indicatorGlyphs, (ImageRegion{48, 128}));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(std::equal(IndicatorGlyph(i).begin(), IndicatorGlyph(i).end(), b.begin() + 48 + 32 * i)) << i;
    }
    // K = 2 (hand, key 5), C = 2: the one-byte glyphs start at 48 + 128 + 64 + 64.
    EXPECT_EQ(U16At(b, h::kOneByteGlyphOffset), 48 + 128 + 32 * 2 + 32 * 2);
    const std::size_t key = RecordOffset(r.image, 0);
    // Key slots come after the four lamp glyphs: the hand takes slot 4 and key 5 takes slot 5.
    EXPECT_EQ(b[key + 16], 4);  // the hand, first key glyph after the lamps
    EXPECT_EQ(b[key + 17], 5);
    // The hand's glyph is key glyph 20, placed first after the lamp region.
    EXPECT_TRUE(std::equal(KeyGlyph(20).begin(), KeyGlyph(20).end(), b.begin() + 48 + 128));
    const std::size_t text = RecordOffset(r.image, 1);
    EXPECT_EQ(U16At(b, text + 4), 0x8000 + 4 + 2);  // T = K + 4
    // The second character follows the first as 0x8007.
    EXPECT_EQ(U16At(b, text + 6), 0x8000 + 4 + 2 + 1);
}

// A project whose image is exactly `size` bytes: one screen of texts of the letter "A".
std::unique_ptr<CProject> ProjectOfImageSize(std::size_t size) {
    auto p = NewProject();
    CMainView& s = *p->screens[0];
    s.elements.clear();
    // 48 header + 16 glyph of "A" + 9 screen entry; each text adds 3 + 4 + its length.
    std::size_t remaining = size - 48 - 16 - 9;
    // Each text is 200 long while at least 214 bytes remain, which leaves room for another text's
    // 7 fixed bytes. Otherwise the last text's length makes the total exact: 250 left gives a
    // 200-byte text, then 43 left gives a 36-byte text and 0 remain.
    while (remaining > 0) {
        const std::size_t length = remaining >= 207 + 7 ? 200 : remaining - 7;
        AddText(s, std::string(length, 'A'));
        remaining -= 7 + length;
    }
    return p;
}

TEST(ImageCapacity, ExactlyTheLimitIsAcceptedOneByteMoreIsRefused) {
    // 0x7fff is the largest image accepted, and one byte more is refused.
    auto atLimit = ProjectOfImageSize(0x7fff);
    RecordingPrompter quiet;
    const ImageBuildResult ok = Build(*atLimit, quiet);
    ASSERT_TRUE(ok.built());
    EXPECT_EQ(ok.image.bytes.size(), 0x7fffu);
    EXPECT_TRUE(quiet.prompts().empty());

    auto over = ProjectOfImageSize(0x8000);
    RecordingPrompter prompter;
    const ImageBuildResult refused = Build(*over, prompter);
    EXPECT_EQ(refused.status, ImageBuildStatus::CapacityExceeded);
    EXPECT_TRUE(refused.image.bytes.empty());
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{std::string(image_messages::kCapacityExceeded)});
    // A refused build must not leave compiled records on the project.
    EXPECT_TRUE(AllReleased(*over));
}

TEST(ImageDirectory, RegistersFollowTheOtherElementsInReadingOrder) {
    auto p = NewProject();
    CMainView& s = *p->screens[0];
    AddRegister(s, 64, 16).address = 1;  // row 1, column 8
    AddText(s, "A", 8, 0);
    AddRegister(s, 0, 16).address = 2;  // row 1, column 0
    AddRegister(s, 80, 0).address = 3;  // row 0, column 10
    AddRegister(s, 4, 20).address = 4;  // row 1, column 0 again: stays after address 2
    // The light, like the text, comes before every register in the directory.
    AddLight(s, 32, 32);
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    const Bytes& b = r.image.bytes;
    std::vector<int> kinds;
    std::vector<int> addresses;
    for (std::size_t i = 0; i < 6; ++i) {
        kinds.push_back(b[r.image.layout.directory.offset + 3 * i]);
        if (kinds.back() == 2) addresses.push_back(U16At(b, RecordOffset(r.image, i) + 5));
    }
    // Kind 1, the text, and kind 3, the light, keep list order. The four registers of kind 2
    // follow, sorted by row and then column, with ties kept in list order.
    EXPECT_EQ(kinds, (std::vector<int>{1, 3, 2, 2, 2, 2}));
    // Bytes 5 and 6 of a register's record give its address.
    EXPECT_EQ(addresses, (std::vector<int>{3, 2, 4, 1}));
    // Records follow each other in directory order.
    for (std::size_t i = 0; i + 1 < 6; ++i) EXPECT_LT(RecordOffset(r.image, i), RecordOffset(r.image, i + 1));
}

TEST(ImageScreenTable, AnEmptyScreenPointsWhereTheNextScreenStarts) {
    auto p = NewProject();
    p->AddScreen(2, "");
    p->AddScreen(3, "");
    AddText(*p->screens[0], "A");
    AddText(*p->screens[2], "A");
    AddText(*p->screens[2], "A");
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    const Bytes& b = r.image.bytes;
    const std::size_t table = r.image.layout.screenTable.offset;
    // Screen entries are 9 bytes: byte 2 counts the screen's elements, and bytes 7 and 8 point at
    // its directory.
    EXPECT_EQ(b[table + 9 + 2], 0);
    // The empty second screen points where the third screen's directory begins.
    EXPECT_EQ(U16At(b, table + 9 + 7), U16At(b, table + 18 + 7));
    // The first screen's single 3-byte directory entry puts the second screen's directory 3 bytes
    // later.
    EXPECT_EQ(U16At(b, table + 7) + 3, U16At(b, table + 9 + 7));
    EXPECT_EQ(b[table + 18 + 2], 2);
}

// What the panel stores for the initial and screen-saver screens, and the header values expected
// from them.
struct ScreenCase {
    std::uint16_t storedInitial;
    std::uint8_t saverAction;
    std::uint16_t storedSaver;
    std::uint16_t initialByte;
    std::uint16_t saverByte;
};

class ImageHeaderScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ImageHeaderScreens, AreValidatedAgainstTheProject) {
    const ScreenCase c = GetParam();
    auto p = NewProject();
    p->screens[0]->number = 4;
    p->AddScreen(8, "");
    p->panel.initialScreen = c.storedInitial;
    p->panel.screenSaverAction = c.saverAction;
    p->panel.screenSaverScreen = c.storedSaver;
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    EXPECT_EQ(U16At(r.image.bytes, h::kInitialScreen), c.initialByte);
    EXPECT_EQ(U16At(r.image.bytes, h::kScreenSaverScreen), c.saverByte);
    // The project keeps what it stored; the correction comes back as a fix-up.
    EXPECT_EQ(p->panel.initialScreen, c.storedInitial);
    // A fix-up is reported only when the header value differs from the stored one.
    const bool initialFixed = c.storedInitial != c.initialByte;
    const auto initialFix = std::find_if(r.fixUps.begin(), r.fixUps.end(), [](const CompileFixUp& f) {
        return f.kind == CompileFixUp::Kind::InitialScreen;
    });
    ASSERT_EQ(initialFix != r.fixUps.end(), initialFixed);
    if (initialFixed) {
        EXPECT_EQ(initialFix->screen, c.initialByte);
    }
    // Applying the fix-ups writes the corrected initial screen back into the project.
    ApplyCompileFixUps(*p, r.fixUps);
    EXPECT_EQ(p->panel.initialScreen, c.initialByte);
}

// The project has screens 4 and 8. A stored number that is not a screen becomes the first screen,
// 4, and a saver action of 0 writes 0 for the saver screen.
INSTANTIATE_TEST_SUITE_P(Cases, ImageHeaderScreens,
                         ::testing::Values(ScreenCase{8, 1, 8, 8, 8},  // both exist
                                           ScreenCase{5, 1, 9, 4, 4},  // neither: the first screen
                                           ScreenCase{8, 0, 9, 8, 0},  // backlight off: no screen
                                           ScreenCase{0, 1, 4, 4, 4}));

TEST(ImageHeaderFields, DelayTableAndPackedPassword) {
    const std::pair<int, int> delays[] = {{0, 0},  {1, 1},   {3, 3},  {4, 5},  {5, 10},
                                          {9, 45}, {10, 60}, {11, 0}, {255, 0}};
    for (const auto& [index, minutes] : delays) {
        // Delay indexes up to 10 map through a table, and 11 and above give 0 minutes.
        EXPECT_EQ(ScreenSaverMinutes(static_cast<std::uint8_t>(index)), minutes) << index;
    }
    const std::pair<int, int> passwords[] = {{0, 0x0000},    {7, 0x0007},    {123, 0x0123},  {999, 0x0999},
                                             {1000, 0x1000}, {9999, 0x9999}, {12345, 0x2345}};
    for (const auto& [password, bcd] : passwords) {
        // The password is packed as BCD of its last four decimal digits, so 12345 gives 0x2345.
        EXPECT_EQ(PackPasswordBcd(static_cast<std::uint16_t>(password)), bcd) << password;
    }
    auto p = NewProject();
    p->panel.screenSaverDelay = 10;
    p->panel.password = 42;
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    EXPECT_EQ(r.image.bytes[h::kScreenSaverMinutes], 60);
    EXPECT_EQ(r.image.bytes[h::kPassword], 0x00);
    // The packed password is stored high byte first, so 42 becomes 0x00, 0x42.
    EXPECT_EQ(r.image.bytes[h::kPassword + 1], 0x42);
}

TEST(ImageHeaderFields, EncodeAndDecodeAgree) {
    ImageHeader f;
    f.screenTableOffset = 0x1234;
    f.alarmOffset = 0x2345;
    f.oneByteGlyphOffset = 0x0050;
    f.protocol = 46;
    f.screenCount = 0x0102;
    f.passwordBcd = 0x9876;
    f.replyTimeout = 0xABCD;
    f.baudCode = 6;
    const HeaderBytes b = EncodeImageHeader(f);
    // Decoding an encoded header gives back every field.
    EXPECT_EQ(DecodeImageHeader(b), f);
    EXPECT_EQ(b[0], 0xFF);
    EXPECT_EQ(b[1], 0xFF);
    // The first two bytes are 0xFF, and these reserved positions stay zero.
    for (const std::size_t reserved : {10, 15, 28, 38, 42, 47}) EXPECT_EQ(b[reserved], 0) << reserved;
}

TEST(ImageAlarmList, AbsentWithoutTextsPresentWithThem) {
    auto p = NewProject();
    AddText(*p->screens[0], "AB");
    p->alarmList.texts.clear();
    const ImageBuildResult none = Build(*p);
    ASSERT_TRUE(none.built());
    // Without texts the alarm list is absent: its flag is 0, and its offset is the image end,
    // which is also where the records end.
    EXPECT_EQ(none.image.bytes[h::kAlarmPresent], 0);
    EXPECT_EQ(U16At(none.image.bytes, h::kAlarmOffset), none.image.bytes.size());
    EXPECT_EQ(none.image.layout.records.end(), none.image.bytes.size());

    p->alarmList.texts = {"\xB0\xA1", "", "AC"};
    const ImageBuildResult with = Build(*p);
    ASSERT_TRUE(with.built());
    const Bytes& b = with.image.bytes;
    const std::size_t at = U16At(b, h::kAlarmOffset);
    EXPECT_EQ(b[h::kAlarmPresent], 1);
    EXPECT_EQ(at, with.image.layout.records.end());
    // The list's first byte is the count of texts.
    EXPECT_EQ(b[at], 3);
    // A 10-byte list header and three 3-byte entries come before the first text block.
    const std::size_t first = at + 10 + 9;
    // Bytes 1 and 2 of each entry hold its block's offset. A block is 18 bytes plus 2 per
    // double-byte character and 1 per single-byte one, so the empty text takes just 18.
    EXPECT_EQ(U16At(b, at + 11), first);
    EXPECT_EQ(U16At(b, at + 14), first + 18 + 2);
    EXPECT_EQ(U16At(b, at + 17), first + 18 + 2 + 18);
    EXPECT_EQ(U16At(b, first + 18), 0x8000);        // the alarm text's character, first in the table
    EXPECT_EQ(b[first + 18 + 2 + 18 + 18], 0);      // "A" is the text element's glyph 0
    EXPECT_EQ(b[first + 18 + 2 + 18 + 18 + 1], 2);  // "C" is new
    // The image ends with the last block, 20 + 18 + 20 bytes after the first block starts.
    EXPECT_EQ(b.size(), first + 20 + 18 + 20);
}

TEST(ImageAlarmList, TextsUseTheGlyphBaseOfLampsAndKeys) {
    auto p = NewProject();
    AddLight(*p->screens[0]);
    AddKey(*p->screens[0], 3);
    p->alarmList.texts = {"\xB0\xA1"};
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    const std::size_t at = U16At(r.image.bytes, h::kAlarmOffset);
    // With one light and one key, the four lamp glyphs and the key glyph come first, so the alarm
    // text's character is 0x8000 + 5.
    EXPECT_EQ(U16At(r.image.bytes, at + 10 + 3 + 18), 0x8000 + 4 + 1);
}

TEST(ImageDynamicTexts, ExtrasFollowTheRecordsAndTheStatesPointAtThem) {
    auto p = NewProject();
    CMainView& s = *p->screens[0];
    AddRegister(s, 0, 0);
    CDynamic& d = AddDynamic(s, "AB");
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    const Bytes& b = r.image.bytes;
    const std::size_t record = RecordOffset(r.image, 0);  // the dynamic text, before the register
    ASSERT_EQ(b[record + 10], 1);
    // Bytes 14 and 15 of the record point at extra data placed straight after the last record.
    EXPECT_EQ(U16At(b, record + 14), r.image.layout.records.end());
    // That extra region is 4 bytes long.
    EXPECT_EQ(r.image.layout.dynamicTexts, (ImageRegion{r.image.layout.records.end(), 4}));
    EXPECT_EQ(b[r.image.layout.dynamicTexts.offset], b[record + 2]);
    EXPECT_EQ(b[r.image.layout.dynamicTexts.offset + 1], 2);
    // The dynamic text's record is released after the build, like every other record.
    EXPECT_FALSE(d.HasCompiled());
}

TEST(ImageFonts, GlyphsComeFromTheFontsInPanelColumnsAndUnknownCellsStayBlank) {
    auto p = NewProject();
    AddText(*p->screens[0],
            "\xB0\xA1\x81\x40"
            "B");  // a GB2312 character, one outside the area, "B"
    TestInputs in;
    in.doubleByteFont[45120] = 0x80;  // 0xB0A1 sits at ((0xB0 - 0xA1) * 94) * 32
    in.singleByteFont['B' * 16 + 8] = 0x01;
    RecordingPrompter prompter;
    const ImageBuildResult r = BuildDownloadImage(*p, in.Inputs(), prompter);
    ASSERT_TRUE(r.built());
    const Bytes& b = r.image.bytes;
    // Both double-byte characters get a glyph, including 0x8140, whose cell lies outside the font
    // and stays blank.
    EXPECT_EQ(r.image.layout.doubleByteGlyphCount, 2u);
    // The font byte 0x80 arrives as 0x01 in the first glyph byte, so the glyph is rearranged from
    // the font's layout, not copied.
    EXPECT_EQ(b[48], 0x01);
    // The rest of both 32-byte glyphs is zero.
    EXPECT_TRUE(std::all_of(b.begin() + 49, b.begin() + 48 + 64, [](std::uint8_t v) { return v == 0; }));
    EXPECT_EQ(b[r.image.layout.oneByteGlyphs.offset + 15], 0x01);  // column 7 of the lower half
}

TEST(ImageFonts, AMissingFontEndsTheBuildNamingTheFile) {
    for (const bool doubleByteMissing : {true, false}) {
        auto p = NewProject();
        AddText(*p->screens[0], "A");
        TestInputs in;
        ImageBuildInputs inputs = in.Inputs();
        (doubleByteMissing ? inputs.doubleByteFont : inputs.singleByteFont).bytes.reset();
        RecordingPrompter prompter;
        const ImageBuildResult r = BuildDownloadImage(*p, inputs, prompter);
        EXPECT_EQ(r.status, ImageBuildStatus::FontMissing);
        ASSERT_EQ(prompter.prompts().size(), 1u);
        const std::string path = doubleByteMissing ? "/data/QeRovakCh.dll" : "/data/QeRovakEn.dll";
        // The message names the missing font's path.
        EXPECT_EQ(prompter.prompts()[0].text, "请确认文件" + path + "是否存在!");
        EXPECT_EQ(prompter.prompts()[0].caption, "下载画面数据");
        // The project keeps no compiled records after the failure.
        EXPECT_TRUE(AllReleased(*p));
    }
}

// A driver lookup that fails as a missing driver record does.
class NoDriverRecord : public DriverVersionSource {
public:
    // Fails as a missing driver record does: it shows one error message and returns no version.
    std::optional<std::uint8_t> DriverVersion(int, Prompter& prompter) override {
        prompter.Message(image_messages::kProtocolMissing, "", MessageIcon::Error);
        return std::nullopt;
    }
};

TEST(ImageDriver, AMissingRecordEndsTheBuildAndTheHeaderCarriesTheVersion) {
    auto p = NewProject();
    p->alarmList.texts = {"A"};
    TestInputs in;
    NoDriverRecord none;
    RecordingPrompter prompter;
    const ImageBuildResult r =
        BuildDownloadImage(*p, {in.Inputs().doubleByteFont, in.Inputs().singleByteFont, none}, prompter);
    // The build stops with one message and leaves no compiled records.
    EXPECT_EQ(r.status, ImageBuildStatus::DriverRecordMissing);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"此协议不存在!"});
    EXPECT_TRUE(AllReleased(*p));

    const ImageBuildResult ok = Build(*p);
    ASSERT_TRUE(ok.built());
    // The test support's driver source gives version 7, and the default project's protocol 3 is
    // written to the header.
    EXPECT_EQ(ok.image.bytes[h::kDriverVersion], 7);
    EXPECT_EQ(ok.image.bytes[h::kProtocol], 3);
}

TEST(ImageRawData, TheQuestionDecidesAndTheFlagIsReported) {
    for (const Answer answer : {Answer::Ok, Answer::Cancel}) {
        auto p = NewProject();
        CRegister& reg = AddRegister(*p->screens[0], 0, 0);
        reg.limitsOn = 1;
        reg.inputUpper = 0;
        // An upper limit below the lower one triggers the single raw-data question.
        reg.inputLower = 10;
        RecordingPrompter prompter;
        prompter.QueueAnswer(answer);
        const ImageBuildResult r = Build(*p, prompter);
        ASSERT_EQ(prompter.prompts().size(), 1u);
        EXPECT_TRUE(prompter.prompts()[0].question);
        EXPECT_EQ(prompter.prompts()[0].text, "寄存器原始数据上下限输入有误，取消下载吗?");
        if (answer == Answer::Ok) {
            // Ok cancels the download, so no image is made.
            EXPECT_EQ(r.status, ImageBuildStatus::CancelledAtRawData);
            EXPECT_TRUE(r.image.bytes.empty());
        } else {
            EXPECT_TRUE(r.built());
            // Cancel goes on with the build, and the build reports rawDataCheck 1.
            EXPECT_EQ(r.rawDataCheck, 1);
        }
        EXPECT_TRUE(AllReleased(*p));
        // The limits are corrected on the build's copy only and reported as one fix-up.
        EXPECT_EQ(reg.inputUpper, 0);
        if (answer == Answer::Cancel) {
            // The fix-up sets the upper limit to lower + 1, which is 11, and keeps the lower limit
            // at 10.
            const CompileFixUp expected{CompileFixUp::Kind::RegisterLimits, 1, 0, 11, 10, 0};
            ASSERT_EQ(r.fixUps.size(), 1u);
            EXPECT_EQ(r.fixUps[0], expected);
            ApplyCompileFixUps(*p, r.fixUps);
            EXPECT_EQ(reg.inputUpper, 11);
            EXPECT_EQ(reg.inputLower, 10);
        }
    }
}

TEST(ImageBuilds, KeepNoStateBetweenBuildsAndReleaseTheRecords) {
    auto p = NewProject();
    CMainView& s = *p->screens[0];
    AddText(s,
            "\xB0\xA1"
            "A");
    AddKey(s, 2);
    AddLight(s);
    AddPicture(s, 10, 12);
    AddDynamic(s, "\xB0\xA2");
    p->alarmList.texts = {"X"};
    const ImageBuildResult first = Build(*p);
    ASSERT_TRUE(first.built());
    EXPECT_TRUE(AllReleased(*p));
    const ImageBuildResult second = Build(*p);
    ASSERT_TRUE(second.built());
    // A second build of the unchanged project gives the same bytes and layout, so no state carries
    // over between builds.
    EXPECT_EQ(first.image.bytes, second.image.bytes);
    EXPECT_EQ(first.image.layout, second.image.layout);
    // The 10 by 12 picture adds 20 bytes of picture data.
    EXPECT_EQ(first.image.layout.pictureData.size, 2u * 10u);
}

TEST(ImageBuilds, AScreenWithMoreElementsThanItsEntryCountsIsRefused) {
    auto p = NewProject();
    p->screens[0]->number = 12;
    // 256 texts are one more than the screen entry's count byte holds.
    for (int i = 0; i < 256; ++i) AddText(*p->screens[0], "A");
    RecordingPrompter prompter;
    const ImageBuildResult r = Build(*p, prompter);
    EXPECT_EQ(r.status, ImageBuildStatus::TooManyElements);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{image_messages::TooManyElements(12)});

    // With 255 elements the build succeeds.
    p->screens[0]->elements.pop_back();
    EXPECT_TRUE(Build(*p).built());
}

TEST(ImageBuilds, AnElementWhosePositionDoesNotFitItsRecordIsRefused) {
    // x must fit 0 to 255, and a y of 4096 is refused too. Each refusal names the screen.
    for (const auto& [x, y, built] : {std::tuple{255, 255, true}, {256, 0, false}, {0, 4096, false}, {-1, 0, false}}) {
        auto p = NewProject();
        p->screens[0]->number = 7;
        AddText(*p->screens[0], "A");
        p->screens[0]->elements[0]->x = x;
        p->screens[0]->elements[0]->y = y;
        RecordingPrompter prompter;
        const ImageBuildResult r = Build(*p, prompter);
        EXPECT_EQ(r.built(), built) << x << "," << y;
        if (!built) {
            EXPECT_EQ(prompter.Texts(), std::vector<std::string>{image_messages::ElementOffPanel(7)});
        }
    }
}

TEST(ImageBuilds, MoreOneByteCharactersThanATextByteCanIndexAreRefused) {
    auto p = NewProject();
    // 128 distinct one-byte characters still fit: indices 0 to 0x7F.
    std::string all;
    // Characters 0 to 127 are all single bytes below 0x80.
    for (int c = 0; c < 128; ++c) all += static_cast<char>(c);
    AddText(*p->screens[0], all.substr(0, 64));
    AddText(*p->screens[0], all.substr(64));
    EXPECT_TRUE(Build(*p).built());
    AddText(*p->screens[0], "\x80");  // a lone byte of 0x80 is a one-byte character too
    RecordingPrompter prompter;
    // A 129th one-byte character would need index 0x80, the value that begins a double-byte
    // reference, so the build refuses it.
    EXPECT_EQ(Build(*p, prompter).status, ImageBuildStatus::TooManySingleByteChars);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{std::string(image_messages::kTooManySingleByteChars)});
}

}  // namespace
}  // namespace kelvo
