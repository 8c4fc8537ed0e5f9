// One small project compiled and compared with its image worked out byte by byte.
#include <gtest/gtest.h>

#include "elements/plc_address.h"
#include "image_test_support.h"

namespace kelvo {
namespace {

using namespace image_test;

CRegister& PlainRegister(CMainView& screen, int x, int y, std::uint16_t address) {
    CRegister& r = AddRegister(screen, x, y);
    r.mode = 1;
    r.dataMode = 0;
    r.entry = 0;
    r.signedValue = 0;
    r.password = 0;
    r.limitsOn = 0;
    r.inverse = 0;
    r.doubleSize = 0;
    r.station = 1;
    r.area = 0;
    r.address = address;
    r.registerCount = 1;
    r.subAddress = 0;
    r.digits = 5;
    r.decimals = 0;
    return r;
}

TEST(WholeImage, SmallProjectMatchesHandWorkedBytes) {
    auto p = NewProject(3);
    CMainView& s7 = p->AddScreen(7, "");
    s7.upTarget = 0;
    s7.downTarget = 0;
    CMainView& s1 = *p->screens[0];
    s1.upTarget = 7;
    s1.downTarget = 7;
    PlainRegister(s1, 64, 16, 0x0102);  // row 1, column 8
    AddText(s1, "A\xB0\xA1", 8, 0);     // "A" and a two-byte character
    PlainRegister(s1, 0, 16, 0x0304);   // row 1, column 0: read first
    AddText(s1, "BA", 0, 48).inverse = 1;

    p->panel.initialScreen = 9;  // no such screen
    p->panel.password = 123;
    p->panel.screenSaverDelay = 4;
    p->panel.screenSaverAction = 1;
    p->panel.screenSaverScreen = 7;
    p->panel.plcStation = 2;
    p->panel.controlRegisterAddress = 0x0A0B;
    p->panel.panelFlags = 5;
    p->comm.commStation = 3;
    p->comm.baudIndex = 4;
    p->comm.dataBitsIndex = 1;
    p->comm.stopBitsIndex = 1;
    p->comm.parityIndex = 2;
    p->comm.commOption = 1;
    p->comm.replyTimeout = 0x0102;

    TestInputs in;
    in.doubleByteFont[DoubleByteCell(0xB0, 0xA1)] = 0x80;       // top-left dot
    in.doubleByteFont[DoubleByteCell(0xB0, 0xA1) + 31] = 0x01;  // bottom-right dot
    in.singleByteFont['A' * 16] = 0x80;                         // top-left dot
    in.singleByteFont['A' * 16 + 15] = 0x01;                    // bottom-right dot
    in.singleByteFont['B' * 16 + 3] = 0x10;                     // row 3, column 3
    RecordingPrompter prompter;
    const ImageBuildResult r = BuildDownloadImage(*p, in.Inputs(), prompter);
    ASSERT_TRUE(r.built());
    EXPECT_TRUE(prompter.prompts().empty());

    const std::uint8_t area = AreaCode(p->Context(), 0, AreaList::kWords);
    const std::uint8_t width = static_cast<std::uint8_t>(area & 0x0F);
    const std::uint8_t baud = static_cast<std::uint8_t>(4 + p->profile.baudCodeOffset);
    Bytes expected = {
        // header
        0xFF, 0xFF, 0x00, 0x70, 0x00, 0xB1, 0x00, 0x30, 0x00, 0x50, 0x00, 0x03,
        0x03, 0x07, 13,   0x00,  //
        0x00, 0x02, 0x00, 0x01, 0x00, 0x07, 0x05, 0x02, area, 0x0A, 0x0B, p->comm.protocolSubCode,
        0x00, 0x05, baud,
        0x08,  //
        0x02, 0x02, 0x00, 0x00, 0x01, 0x23, 0x00, 0x01, 0x01, 0x02, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00,
    };
    // 48: the two-byte character's glyph in columns: top-left dot, bottom-right dot.
    Bytes glyph16(32, 0);
    glyph16[0] = 0x01;
    glyph16[31] = 0x80;
    expected.insert(expected.end(), glyph16.begin(), glyph16.end());
    // 80: "A" (index 0) and "B" (index 1).
    Bytes glyphA(16, 0), glyphB(16, 0);
    glyphA[0] = 0x01;
    glyphA[15] = 0x80;
    glyphB[3] = 0x08;
    expected.insert(expected.end(), glyphA.begin(), glyphA.end());
    expected.insert(expected.end(), glyphB.begin(), glyphB.end());
    const Bytes rest = {
        // 112: screen table; screen 1 has 4 elements from 130, screen 7 none at 142
        0x00, 0x01, 0x04, 0x00, 0x07, 0x00, 0x07, 0x00, 0x82,  //
        0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x8E,  //
        // 130: directory; texts in list order, then the registers in reading order
        0x01, 0x00, 0x8E, 0x01, 0x00, 0x95, 0x02, 0x00, 0x9B, 0x02, 0x00, 0xA6,
        // 142: "A" + two-byte character at (8, 0)
        0x08, 0x00, 0x00, 0x03, 0x00, 0x80, 0x00,
        // 149: "BA" at (0, 48), inverse
        0x00, 0x30, 0x01, 0x02, 0x01, 0x00,
        // 155: register at (0, 16), then the one at (64, 16)
        0x00, 0x10, 0x20, 0x01, area, 0x03, 0x04, width, 0x00, 0x05, 0x00,  //
        0x40, 0x10, 0x20, 0x01, area, 0x01, 0x02, width, 0x00, 0x05, 0x00,
        // 177: the end; no alarm list
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(FirstDifference(r.image.bytes, expected), "");
    EXPECT_EQ(p->panel.initialScreen, 9);  // the project is left alone
    ASSERT_FALSE(r.fixUps.empty());

    const ImageLayout& l = r.image.layout;
    EXPECT_EQ(l.doubleByteGlyphs, (ImageRegion{48, 32}));
    EXPECT_EQ(l.oneByteGlyphs, (ImageRegion{80, 32}));
    EXPECT_EQ(l.screenTable, (ImageRegion{112, 18}));
    EXPECT_EQ(l.directory, (ImageRegion{130, 12}));
    EXPECT_EQ(l.records, (ImageRegion{142, 35}));
    EXPECT_EQ(l.alarmList, (ImageRegion{177, 0}));
}

}  // namespace
}  // namespace kelvo
