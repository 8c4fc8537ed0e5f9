// Reading images back: the builder's images decode to the layout it reports, and broken images
// are refused naming what does not fit.
#include <gtest/gtest.h>

#include <functional>

#include "elements/bar.h"
#include "elements/tide.h"
#include "fixtures/sample_project.h"
#include "image/image_decoder.h"
#include "image/image_format.h"
#include "image_test_support.h"

namespace kelvo {
namespace {

using namespace image_test;
namespace h = image_format::header;

// Every kind with something to check: texts, keys with a hand, lamps, picture data, dynamic
// texts, registers out of list order and an alarm list.
std::unique_ptr<CProject> RichProject() {
    // Screen index 1 is given no elements, so an empty screen is covered as well.
    auto p = NewProject();
    p->AddScreen(5, "");
    p->AddScreen(9, "");
    CMainView& a = *p->screens[0];
    // The register at x 80 is added before the one at 0, so list order differs from reading order.
    AddRegister(a, 80, 0);
    AddText(a,
            "\xB0\xA1"
            "AB",
            8, 16);
    AddRegister(a, 0, 0);
    AddKey(a, 4, true);
    // inverse is set so that a lamp with this flag is covered.
    AddLight(a, 40, 40).inverse = 1;
    AddPicture(a, 20, 9);
    AddDynamic(a,
               "\xB0\xA2"
               "C");
    CMainView& c = *p->screens[2];
    AddKey(c, 7);
    AddPicture(c, 3, 16);
    AddText(c, "BA\xB0\xA1");
    // CBar and CTide are constructed directly because no Add helper exists for them here.
    c.elements.push_back(std::make_unique<CBar>(3));
    c.elements.push_back(std::make_unique<CTide>(3));
    AddDynamic(c, "D");
    // The empty string between the other two covers a zero-length alarm text.
    p->alarmList.texts = {"\xB0\xA3", "", "E"};
    return p;
}

// Builds the project, decodes the bytes and compares the decoded layout, screen numbers, element
// counts and each element's kind and offset with the raw directory bytes.
void ExpectDecodesAsBuilt(CProject& project) {
    const ImageBuildResult r = Build(project);
    ASSERT_TRUE(r.built());
    DecodedImage d;
    // ASSERT_NO_THROW turns an ImageInconsistency into a test failure that stops this check.
    ASSERT_NO_THROW(d = DecodeImage(r.image.bytes));
    EXPECT_EQ(d.layout, r.image.layout);
    ASSERT_EQ(d.screens.size(), project.screens.size());
    for (std::size_t i = 0; i < d.screens.size(); ++i) {
        EXPECT_EQ(d.screens[i].number, project.screens[i]->number);
        EXPECT_EQ(d.screens[i].elements.size(), project.screens[i]->elements.size());
        for (std::size_t k = 0; k < d.screens[i].elements.size(); ++k) {
            // Directory entries are 3 bytes: a kind byte followed by a 16-bit record offset read
            // with U16At; for example, element 2 of a directory at 100 sits at 106.
            const std::size_t entry = d.screens[i].directoryOffset + 3 * k;
            EXPECT_EQ(static_cast<int>(d.screens[i].elements[k].kind), r.image.bytes[entry]);
            EXPECT_EQ(d.screens[i].elements[k].offset, U16At(r.image.bytes, entry + 1));
        }
    }
    EXPECT_EQ(d.alarmList.textCount, project.alarmList.texts.size());
}

// Covers the rich project, sample projects for several protocols, and a project with no alarm
// texts.
TEST(ImageDecoder, ReadsBackWhatTheBuilderMade) {
    auto rich = RichProject();
    ExpectDecodesAsBuilt(*rich);
    for (const int protocol : {1, 2, 3, 7, 20, 31, 45, 46}) {
        SCOPED_TRACE(protocol);
        auto sample = testing::SampleProject(protocol, 3);
        ExpectDecodesAsBuilt(*sample);
    }
    auto empty = NewProject();
    // With the alarm texts cleared, an image without any must decode too.
    empty->alarmList.texts.clear();
    ExpectDecodesAsBuilt(*empty);
}

// One way to corrupt a built image, paired with a fragment its ImageInconsistency message must
// contain.
struct Damage {
    const char* name;
    // Receives the layout the builder reported, so damage can target offsets inside its tables.
    std::function<void(Bytes&, const ImageLayout&)> apply;
    const char* reported;  // part of the message
};

// Each entry changes bytes that the decoder cross-checks; the last entry leaves the image as
// built, and that image must decode.
const Damage kDamages[] = {
    {"truncated header", [](Bytes& b, const ImageLayout&) { b.resize(40); }, "shorter than its header"},
    {"marker", [](Bytes& b, const ImageLayout&) { b[0] = 0; }, "FF FF"},
    {"glyph area offset", [](Bytes& b, const ImageLayout&) { b[h::kGlyphAreaOffset + 1] = 0x31; }, "glyph area offset"},
    {"screen directory offset", [](Bytes& b, const ImageLayout& l) { b[l.screenTable.offset + 9 + 8] += 3; },
     "its directory starts at"},
    {"record offset", [](Bytes& b, const ImageLayout& l) { b[l.directory.offset + 2] += 1; }, "points to"},
    {"kind", [](Bytes& b, const ImageLayout& l) { b[l.directory.offset] = 9; }, "has kind 9"},
    {"alarm offset", [](Bytes& b, const ImageLayout&) { b[h::kAlarmOffset + 1] += 1; }, "the alarm list offset is"},
    {"alarm flag", [](Bytes& b, const ImageLayout&) { b[h::kAlarmPresent] = 0; }, "follow the records"},
    {"missing last byte", [](Bytes& b, const ImageLayout&) { b.pop_back(); }, "runs past the image's end"},
    {"extra byte", [](Bytes& b, const ImageLayout&) { b.push_back(0); }, "the alarm list ends at"},
    {"screen count", [](Bytes& b, const ImageLayout&) { b[h::kScreenCount + 1] += 1; }, "screen"},
    {"one-byte glyph offset", [](Bytes& b, const ImageLayout&) { b[h::kOneByteGlyphOffset + 1] += 32; }, "glyph"},
    {"lamp glyph", [](Bytes& b, const ImageLayout&) { b[48] ^= 0xFF; }, "lamp glyph"},
    {"alarm record offset", [](Bytes& b, const ImageLayout& l) { b[l.alarmList.offset + 12] += 1; }, "alarm text 0"},
    {"dynamic text offset",
     [](Bytes& b, const ImageLayout& l) {
         // Steps through the directory 3 bytes at a time to the first entry of kind 8, then
         // changes a byte inside the record that entry points to.
         std::size_t entry = l.directory.offset;
         while (b[entry] != 8) entry += 3;
         b[U16At(b, entry + 1) + 15] += 1;
     },
     "the dynamic text at"},
    {"untouched", [](Bytes&, const ImageLayout&) {}, nullptr},
};

// Each damage is applied to a fresh copy of the same built image.
TEST(ImageDecoder, RefusesDamagedImagesNamingTheMisfit) {
    auto p = RichProject();
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    for (const Damage& d : kDamages) {
        Bytes b = r.image.bytes;
        d.apply(b, r.image.layout);
        // A null fragment marks the control case: the unaltered copy must decode without throwing.
        if (d.reported == nullptr) {
            EXPECT_NO_THROW(DecodeImage(b)) << d.name;
            continue;
        }
        try {
            DecodeImage(b);
            // Reached only when the damage went unnoticed by the decoder.
            ADD_FAILURE() << d.name << " was accepted";
        } catch (const ImageInconsistency& e) {
            EXPECT_NE(std::string(e.what()).find(d.reported), std::string::npos) << d.name << ": " << e.what();
        }
    }
}

// Two registers in reading order and a one-glyph text give two targets: swapped register positions
// and a glyph index past the table.
TEST(ImageDecoder, RefusesRegistersOutOfReadingOrderAndTextGlyphsOutsideTheTable) {
    auto p = NewProject();
    CMainView& s = *p->screens[0];
    AddRegister(s, 0, 0);
    AddRegister(s, 80, 0);
    AddText(s, "\xB0\xA1");
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    const ImageLayout& l = r.image.layout;

    Bytes swapped = r.image.bytes;
    // The directory lists the text first and then the registers, so entries 1 and 2 hold the
    // registers' record offsets.
    const std::size_t firstRegister = U16At(swapped, l.directory.offset + 3 + 1);
    const std::size_t secondRegister = U16At(swapped, l.directory.offset + 6 + 1);
    // After the swap the first register sits at x 80 and the second at x 0, which breaks reading
    // order.
    std::swap(swapped[firstRegister], swapped[secondRegister]);  // their x bytes
    // The inner catch checks the message and then rethrows, so EXPECT_THROW still sees the
    // exception.
    EXPECT_THROW(
        {
            try {
                DecodeImage(swapped);
            } catch (const ImageInconsistency& e) {
                EXPECT_NE(std::string(e.what()).find("reading order"), std::string::npos) << e.what();
                throw;
            }
        },
        ImageInconsistency);

    Bytes badGlyph = r.image.bytes;
    const std::size_t text = U16At(badGlyph, l.directory.offset + 1);
    badGlyph[text + 5] = 0x01;  // glyph 1 of a table of one
    EXPECT_THROW(DecodeImage(badGlyph), ImageInconsistency);
}

// Sets every byte to each of three values; the decoder may accept the result or throw
// ImageInconsistency, and any other exception or crash fails the test.
TEST(ImageDecoder, EveryChangedByteIsAcceptedOrReportedNeverReadPastTheEnd) {
    auto p = RichProject();
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    for (std::size_t i = 0; i < r.image.bytes.size(); ++i) {
        for (const std::uint8_t value : {0x00, 0x7F, 0xFF}) {
            Bytes b = r.image.bytes;
            b[i] = value;
            try {
                DecodeImage(b);
            } catch (const ImageInconsistency&) {
            }
        }
    }
    // Every prefix from empty upward in steps of 7 is strictly shorter than the image and must be
    // refused.
    for (std::size_t n = 0; n < r.image.bytes.size(); n += 7) {
        EXPECT_THROW(DecodeImage(std::span(r.image.bytes).first(n)), ImageInconsistency) << n;
    }
}

}  // namespace
}  // namespace kelvo
