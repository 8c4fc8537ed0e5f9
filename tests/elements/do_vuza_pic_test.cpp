/*
 * Checks how RGB images become one-bit bitmaps, the size limits on importing a picture, and the
 * picture element's compiled record, file record and field visiting. TestImage builds padded RGB
 * buffers, and their views feed ConvertToMonoBitmap and ImportPictureImage. CompileAt runs the
 * four compile steps in order, so each test reads the record bytes, the appended picture data and
 * the advanced offset together. PictureRecord writes the byte layout of a stored picture. The
 * load, store and visiting tests compare against it, and cut it short to get format errors.
 */
#include "elements/do_vuza_pic.h"

#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <stdexcept>
#include <vector>

#include "fixtures/element_records.h"
#include "fixtures/recording_prompter.h"
#include "support/format_error.h"
#include "support/prompter.h"

namespace kelvo {
namespace {

// An RGB image of one colour with `light` pixels set to white, rows padded to `stride`.
struct TestImage {
    int width, height;
    // Bytes from one row start to the next. It is larger than width times bpp when padding is
    // given.
    std::size_t stride;
    // Either 3 or 4. With 4, Set writes the fourth byte of each pixel as zero.
    int bpp;
    std::vector<std::uint8_t> data;

    // The buffer is filled with 0xAB before the pixels are set, so padding bytes are not zero. A
    // converter that read padding as pixels would set stray bits.
    TestImage(int w, int h, std::uint8_t grey, int bytesPerPixel = 3, std::size_t padding = 0)
        : width(w),
          height(h),
          stride(static_cast<std::size_t>(w * bytesPerPixel) + padding),
          bpp(bytesPerPixel),
          data(stride * static_cast<std::size_t>(h), 0xAB) {
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) Set(r, c, grey, grey, grey);
    }
    void Set(int row, int column, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        // Row times stride plus column times bpp. For example, row 1, column 2 of a 4-wide, 3-bpp
        // image with padding 5 starts at 17 + 6 = 23.
        auto* p = data.data() + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(column * bpp);
        p[0] = r;
        p[1] = g;
        p[2] = b;
        if (bpp == 4) p[3] = 0;
    }
    RgbImageView View() const { return {width, height, data, bpp, stride}; }
};

MonoBitmap Mono(const TestImage& image) { return ConvertToMonoBitmap(image.View()); }

TEST(PictureImportTest, BrightnessRule) {
    struct Case {
        std::uint8_t r, g, b;
        bool light;
    };
    // The channel sums of the second to fourth cases are 384, 386 and 388, so they sit just either
    // side of where a pixel turns light. Pure blue stays dark and yellow is light.
    const Case cases[] = {
        {255, 255, 255, true}, {128, 128, 128, false}, {129, 129, 128, false},
        {130, 129, 129, true}, {0, 0, 255, false},     {255, 255, 0, true},
    };
    // Every case runs at 3 and at 4 bytes per pixel, so the fourth byte must neither shift nor
    // change the result.
    for (int bpp : {3, 4}) {
        for (const auto& c : cases) {
            TestImage image(1, 1, 0, bpp);
            image.Set(0, 0, c.r, c.g, c.b);
            // A one-pixel row still takes four bytes, and a light pixel is the top bit, 0x80, of
            // the first byte.
            EXPECT_EQ(Mono(image).bits, (Bytes{static_cast<std::uint8_t>(c.light ? 0x80 : 0), 0, 0, 0}))
                << int(c.r) << "," << int(c.g) << "," << int(c.b) << " bpp " << bpp;
        }
    }
}

TEST(PictureImportTest, WhiteImageIsAllOnesAndRowsAreStoredBottomUp) {
    // Ten columns fill the first byte and the top two bits of the second (0xFF, 0xC0), and each
    // row is padded to four bytes. The five 0xAB padding bytes per source row leave no trace.
    const MonoBitmap white = Mono(TestImage(10, 2, 255, 3, 5));
    EXPECT_EQ(white.width, 10);
    EXPECT_EQ(white.height, 2);
    EXPECT_EQ(white.bits, (Bytes{0xFF, 0xC0, 0, 0, 0xFF, 0xC0, 0, 0}));

    // 33 columns need five bytes, so each mono row is padded to eight. The source has 4 bytes per
    // pixel and 3 bytes of padding per row.
    TestImage image(33, 3, 0, 4, 3);
    image.Set(0, 0, 255, 255, 255);   // top left
    image.Set(2, 32, 255, 255, 255);  // bottom right
    const MonoBitmap mono = Mono(image);
    ASSERT_EQ(mono.bits.size(), 3u * 8);
    // The bottom-right source pixel, column 32, is byte 4 of stored row 0. The top-left pixel is
    // byte 0 of stored row 2.
    EXPECT_EQ(mono.bits[0 * 8 + 4], 0x80);  // bottom row first
    EXPECT_EQ(mono.bits[2 * 8 + 0], 0x80);
    int set = 0;
    // Counting every set bit checks that nothing else turned light, padding included.
    for (auto b : mono.bits) set += std::popcount(b);
    EXPECT_EQ(set, 2);
}

TEST(PictureImportTest, RefusesUnusableImages) {
    const std::string tooLarge = "位图尺寸太大!!!(最大象素范围：255 X 128)";
    const std::string unreadable = "打开位图出错!!!";
    TestImage ok(4, 2, 0);
    // 256 is one column past 255 and 129 one row past 128. 255 x 128 is the largest size accepted
    // below.
    const TestImage wide(256, 1, 0);
    const TestImage tall(1, 129, 0);
    struct Case {
        const char* name;
        RgbImageView view;
        std::string message;
    };
    // Zero, negative and two-bytes-per-pixel views are refused as unreadable. So is a stride of
    // 11, below the 12 a row needs. So is any layout reaching past the data: with stride 13 the
    // second row ends at byte 25 of 24, and with 23 bytes the second row ends one byte past the
    // data.
    const Case cases[] = {
        {"wider than a record can hold", wide.View(), tooLarge},
        {"taller than the import allows", tall.View(), tooLarge},
        {"zero width", {0, 2, ok.data, 3, 0}, unreadable},
        {"zero height", {4, 0, ok.data, 3, 12}, unreadable},
        {"negative size", {-4, 2, ok.data, 3, 12}, unreadable},
        {"two bytes per pixel", {4, 2, ok.data, 2, 12}, unreadable},
        {"stride shorter than a row", {4, 2, ok.data, 3, 11}, unreadable},
        {"data one byte short", {4, 2, std::span(ok.data).first(23), 3, 12}, unreadable},
        {"stride past the data", {4, 2, ok.data, 3, 13}, unreadable},
        {"huge stride", {4, 2, ok.data, 3, SIZE_MAX / 2}, unreadable},
    };
    for (const auto& c : cases) {
        // A case that returns without throwing fails, and the message text must match exactly.
        try {
            ConvertToMonoBitmap(c.view);
            ADD_FAILURE() << c.name;
        } catch (const PictureImportError& e) {
            EXPECT_EQ(e.what(), c.message) << c.name;
        }
    }
    // 255 x 128 is accepted: 255 bits round up to 32 bytes a row, 32 x 128 bytes in all.
    EXPECT_EQ(ConvertToMonoBitmap(TestImage(255, 128, 255).View()).bits.size(), 32u * 128);
    EXPECT_NO_THROW(ConvertToMonoBitmap({4, 2, ok.data, 3, 12}));

    RecordingPrompter prompter;
    // Through ImportPictureImage the limit is the panel's, 192 x 64 under protocol 3. A refused
    // image gives no value and exactly one prompt, where ConvertToMonoBitmap would throw.
    EXPECT_FALSE(ImportPictureImage(TestImage(300, 10, 0).View(), CanvasSize::ForProtocol(3), prompter).has_value());
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "位图尺寸太大!!!(最大象素范围：192 X 64)");
    EXPECT_EQ(prompter.prompts()[0].caption, "打开位图");
    // An accepted image returns a value and adds no prompt.
    EXPECT_TRUE(ImportPictureImage(ok.View(), CanvasSize::ForProtocol(3), prompter).has_value());
    EXPECT_EQ(prompter.prompts().size(), 1u);
}

// The insert-picture command takes what the panel shows whole: 192 x 64, or 128 x 64 under 45.
TEST(PictureImportTest, LimitsInsertedPicturesToThePanel) {
    struct Case {
        int protocol, width, height;
        bool taken;
    };
    const Case cases[] = {
        {3, 192, 64, true},   {3, 193, 64, false}, {3, 192, 65, false},
        {3, 250, 120, false}, {45, 128, 64, true}, {45, 129, 1, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh prompter, so the expected list holds only this case's prompt. The
        // note is empty exactly when the picture is taken.
        RecordingPrompter prompter;
        const TestImage image(c.width, c.height, 0);
        const CanvasSize panel = CanvasSize::ForProtocol(c.protocol);
        EXPECT_EQ(ImportPictureImage(image.View(), panel, prompter).has_value(), c.taken) << c.width << "x" << c.height;
        EXPECT_EQ(PictureTooLargeNote(c.width, c.height, panel).empty(), c.taken);
        if (!c.taken) {
            // The message carries the panel width, 192 or 128, and a fixed 64 for the height.
            EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"位图尺寸太大!!!(最大象素范围：" +
                                                                 std::to_string(panel.WidthDots()) + " X 64)"});
        }
    }
}

// Runs the steps in order: size, record, picture data appended to tables, then relocation against
// bases. Relocation writes the data offset into the record and advances bases.pictureOffset by the
// data size. Returns the record.
Bytes CompileAt(CDoVuzaPic& e, ImageTables& tables, RelocationBases& bases) {
    ProtocolProfile profile;
    CompileFlags flags;
    CompileContext ctx{{1, profile}, flags};
    e.ComputeCompiledSize();
    e.BuildCompiled(ctx);
    e.EncodeData(tables);
    e.Relocate(bases);
    return e.compiled;
}

TEST(CDoVuzaPicTest, TenByTenPictureHasTwoPages) {
    TestImage image(10, 10, 255);
    image.Set(9, 3, 0, 0, 0);  // bottom row, column 3 dark
    image.Set(0, 0, 0, 0, 0);  // top left dark
    CDoVuzaPic e(1, Point{18, 36}, Mono(image));
    ImageTables tables;
    // Picture data is appended, so this earlier byte stays first.
    tables.pictureData = {0xEE};  // data of an earlier picture stays
    RelocationBases bases;
    bases.pictureOffset = 0x1234;
    const Bytes record = CompileAt(e, tables, bases);
    // The record holds x 8 and y 16 for point 18,36, then a zero, width 10 and height 10. Then
    // come the data offset 0x1234, high byte first, and two zeros.
    EXPECT_EQ(record, (Bytes{8, 16, 0, 10, 10, 0x12, 0x34, 0, 0}));
    // Rows 8 and 9 start a second page of eight rows, so ten columns times two pages make 20
    // bytes.
    EXPECT_EQ(e.pictureDataSize, 20);
    EXPECT_EQ(bases.pictureOffset, 0x1234 + 20);
    ASSERT_EQ(tables.pictureData.size(), 21u);
    // Each byte is one column of a page, with the page's first row in bit 0 and a light dot as a
    // set bit. Column 0 loses bit 0 for the dark top-left pixel, giving 0xFE.
    Bytes expected{0xEE, 0xFE};
    expected.insert(expected.end(), 9, 0xFF);  // first page: rows 0-7
    // The second page holds rows 8 and 9 in bits 0 and 1 (0x03). Column 3 loses bit 1 for its dark
    // row 9, giving 0x01.
    expected.insert(expected.end(), {0x03, 0x03, 0x03, 0x01, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03});
    EXPECT_EQ(tables.pictureData, expected);
}

TEST(CDoVuzaPicTest, CompiledRecordsAndRunningOffset) {
    CDoVuzaPic a(1, Point{0, 0}, Mono(TestImage(16, 8, 0)));
    CDoVuzaPic b(1, Point{9, 9}, Mono(TestImage(3, 17, 0)));
    ImageTables tables;
    RelocationBases bases;
    bases.pictureOffset = 0x30;
    // Picture a's 16 bytes (16 columns, one page) start at 0x30, so b's data starts at 0x40.
    EXPECT_EQ(CompileAt(a, tables, bases), (Bytes{0, 0, 0, 0x10, 0x08, 0x00, 0x30, 0, 0}));
    EXPECT_EQ(CompileAt(b, tables, bases), (Bytes{4, 4, 0, 3, 17, 0x00, 0x40, 0, 0}));
    // 17 rows need three pages of eight.
    EXPECT_EQ(b.pictureDataSize, 9);  // three pages of three columns
    EXPECT_EQ(bases.pictureOffset, 0x30 + 16 + 9);
    EXPECT_EQ(tables.pictureData.size(), 25u);
}

// kind 5, x, y, the 48-byte bitmap information, the pixels, 20 reserved bytes.
Bytes PictureRecord(std::int32_t width, std::int32_t height, std::uint32_t sizeImage, const Bytes& pixels,
                    std::uint16_t bitCount = 1) {
    Bytes b;
    ByteWriter w(b);
    w.U8(5);
    // x and y are fixed at 3 and 7, and the load tests read them back.
    w.U32LE(3);
    w.U32LE(7);
    // The 40-byte header follows the Windows BITMAPINFOHEADER field order: size, width, height,
    // one plane, bit count, no compression, image size, then 16 zero bytes.
    w.U32LE(40);
    w.U32LE(static_cast<std::uint32_t>(width));
    w.U32LE(static_cast<std::uint32_t>(height));
    w.U16LE(1);
    w.U16LE(bitCount);
    w.U32LE(0);
    w.U32LE(sizeImage);
    w.Zeros(16);
    // Two palette entries, black then white, close the 48 bytes of bitmap information that start
    // at byte 9.
    w.Raw(Bytes{0, 0, 0, 0, 255, 255, 255, 0});
    w.Raw(pixels);
    w.Zeros(20);
    return b;
}

TEST(CDoVuzaPicTest, FileRecordIsTheSameInEveryVersion) {
    Bytes pixels(40);
    // Each pixel byte is different, so a shifted or reordered copy shows.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
    const Bytes record = PictureRecord(10, 10, 40, pixels);
    // A class tag goes before the record: two 0xFF bytes, a 16-bit 1, the name length 10, then the
    // ten name characters.
    Bytes tagged{0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00, 'C', 'D', 'o', 'V', 'u', 'z', 'a', 'P', 'i', 'c'};
    tagged.insert(tagged.end(), record.begin(), record.end());
    // Every listed format version must load the same fields and write the same bytes.
    for (int version : {1, 10, 11, 12, 13}) {
        ArchiveReader r(tagged, testing::FactoryOf<CDoVuzaPic>(1));
        r.setFormatVersion(version);
        auto e = r.ObjectOf<CDoVuzaPic>("picture");
        EXPECT_TRUE(r.AtEnd()) << version;
        EXPECT_EQ(e->x, 3);
        EXPECT_EQ(e->y, 7);
        EXPECT_EQ(e->Width(), 10);
        EXPECT_EQ(e->Height(), 10);
        EXPECT_EQ(e->bitmapHeader.biSizeImage, 40u);
        EXPECT_EQ(e->bitmapInfo, Bytes(record.begin() + 9, record.begin() + 57));
        EXPECT_EQ(e->pixels, pixels);
        EXPECT_EQ(e->captured, 1);
        // Dots 3,7 put the rect at 7,16, and a 10 x 10 picture gives a 23 x 23 rect.
        EXPECT_EQ(e->rect, (Rect{7, 16, 7 + 23, 16 + 23})) << version;

        ArchiveWriter w;
        w.Object(*e);
        // Writing back reproduces the tag and the record byte for byte.
        EXPECT_EQ(w.bytes(), tagged) << version;
    }
}

TEST(CDoVuzaPicTest, ImportedPictureSurvivesStoreAndLoad) {
    TestImage image(21, 5, 255);
    image.Set(1, 20, 0, 0, 0);
    CDoVuzaPic e(1, Point{7, 16}, Mono(image));
    // 21 columns take three bytes, padded to four a row, so five rows make 20.
    EXPECT_EQ(e.bitmapHeader.biSizeImage, 20u);
    ArchiveWriter w;
    e.Store(w);
    EXPECT_EQ(w.bytes(), PictureRecord(21, 5, 20, e.pixels));
    EXPECT_EQ(e.bitmapInfo, MonoBitmapInfo(21, 5));

    CDoVuzaPic back(1);
    ArchiveReader r(w.bytes(), nullptr);
    back.Load(r);
    EXPECT_EQ(back.pixels, e.pixels);
    EXPECT_EQ(back.bitmapInfo, e.bitmapInfo);
    EXPECT_EQ(back.bitmapHeader, e.bitmapHeader);
    // The dark pixel at row 1, column 20 reads back dark, and its neighbour reads light.
    EXPECT_FALSE(back.PixelAt(1, 20));
    EXPECT_TRUE(back.PixelAt(1, 19));
    ArchiveWriter again;
    back.Store(again);
    EXPECT_EQ(again.bytes(), w.bytes());
}

TEST(CDoVuzaPicTest, EmptyPictureRecordLoads) {
    // What a picture stored before it was ever captured looks like: an all-zero header.
    Bytes record{5, 0, 0, 0, 0, 0, 0, 0, 0};
    record.insert(record.end(), 48 + 20, 0);
    CDoVuzaPic e(1);
    ArchiveReader r(record, nullptr);
    e.Load(r);
    EXPECT_EQ(e.Width(), 0);
    ImageTables tables;
    RelocationBases bases;
    // Width 0 compiles to an all-zero record and appends no picture data.
    EXPECT_EQ(CompileAt(e, tables, bases), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(tables.pictureData.empty());
    ArchiveWriter w;
    e.Store(w);
    EXPECT_EQ(w.bytes(), record);

    ArchiveWriter fresh;
    // An element that was never loaded stores the same bytes as the empty record.
    CDoVuzaPic(1).Store(fresh);
    EXPECT_EQ(fresh.bytes(), record);
}

TEST(CDoVuzaPicTest, BadRecordsAreFormatErrors) {
    const Bytes four(4);
    const Bytes good = PictureRecord(1, 1, 4, four);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The image size must equal what width and height need: 40 for 10 x 10, 4 for 1 x 1. The file
    // must also hold it: 1000 x 1000 needs 128 bytes a row, 128000 in all, but only ten are
    // present.
    const Case cases[] = {
        {"size smaller than the pixels need", PictureRecord(10, 10, 39, Bytes(39))},
        {"size larger than the pixels need", PictureRecord(1, 1, 8, Bytes(8))},
        {"size past the end of the file", PictureRecord(1000, 1000, 128000, Bytes(10))},
        {"negative height", PictureRecord(8, -1, 0, {})},
        {"eight bits per pixel", PictureRecord(1, 1, 4, four, 8)},
        {"side too long", PictureRecord(0x8000, 0, 0, {})},
        {"reserved block cut", Bytes(good.begin(), good.end() - 1)},
        {"bitmap information cut", Bytes(good.begin(), good.begin() + 40)},
    };
    // The last two cases are cut short: one byte short of the reserved block, or cut at 40 bytes,
    // inside the bitmap information.
    for (const auto& c : cases) {
        CDoVuzaPic e(1);
        ArchiveReader r(c.bytes, nullptr);
        EXPECT_THROW(e.Load(r), FormatError) << c.name;
    }
}

TEST(CDoVuzaPicTest, StoredPictureWiderThanARecordCompilesCropped) {
    // 300 columns are past what import allows, but a stored record can still hold them.
    const auto stride = MonoStride(300);
    Bytes pixels(stride * 2, 0xFF);
    const Bytes record = PictureRecord(300, 2, static_cast<std::uint32_t>(pixels.size()), pixels);
    CDoVuzaPic e(1);
    ArchiveReader r(record, nullptr);
    e.Load(r);
    ImageTables tables;
    RelocationBases bases;
    // The compiled width is capped at 255, and only 255 columns go to picture data. Each column
    // has bits 0 and 1 set for the two light rows, and the offset advances by 255.
    EXPECT_EQ(CompileAt(e, tables, bases), (Bytes{3, 7, 0, 255, 2, 0, 0, 0, 0}));
    EXPECT_EQ(tables.pictureData, Bytes(255, 0x03));
    EXPECT_EQ(bases.pictureOffset, 255);
}

TEST(CDoVuzaPicTest, CopyKeepsThePictureButNotTheCompiledRecord) {
    CDoVuzaPic e(1, Point{18, 0}, Mono(TestImage(16, 8, 255)));
    ImageTables tables;
    RelocationBases bases;
    CompileAt(e, tables, bases);
    // The original is compiled first, so it has compiled state that the copy must not take.
    auto copy = e.Clone();
    auto& c = dynamic_cast<CDoVuzaPic&>(*copy);
    EXPECT_EQ(c.kind, 5);
    EXPECT_EQ(c.x, 8);
    EXPECT_EQ(c.rect, e.rect);
    EXPECT_EQ(c.captured, 1);
    EXPECT_EQ(c.bitmapHeader, e.bitmapHeader);
    EXPECT_EQ(c.bitmapInfo, e.bitmapInfo);
    EXPECT_EQ(c.pixels, e.pixels);
    // The copy's pixels live in a separate buffer.
    EXPECT_NE(c.pixels.data(), e.pixels.data());
    // The compiled record and both sizes start empty, so the copy needs its own compile.
    EXPECT_FALSE(c.HasCompiled());
    EXPECT_EQ(c.compiledSize, 0);
    EXPECT_EQ(c.pictureDataSize, 0);
}

TEST(CDoVuzaPicTest, PlacementAndPageRules) {
    CDoVuzaPic e(1, Point{0, 0}, Mono(TestImage(10, 10, 0)));
    // Construction leaves the rect empty, and SetPosition gives it one.
    EXPECT_EQ(e.rect, (Rect{0, 0, 0, 0}));  // placed by the canvas
    e.SetPosition(4, 8);
    // Dots 4,8 become 9,18, and the 10 x 10 picture spans 23 pixels each way.
    EXPECT_EQ(e.rect, (Rect{9, 18, 9 + 23, 18 + 23}));
    EXPECT_EQ(e.PositionLimitsOn(CanvasSize{432, 144}), (PositionLimits{182, 54}));
    // Width 256 is refused. So is 8 x 2 with 4 bytes, since each row takes four bytes and 8 are
    // needed.
    EXPECT_THROW(CDoVuzaPic(1, Point{0, 0}, MonoBitmap{256, 1, Bytes(32)}), std::invalid_argument);
    EXPECT_THROW(CDoVuzaPic(1, Point{0, 0}, MonoBitmap{8, 2, Bytes(4)}), std::invalid_argument);
}

// Replaces the blobs the way the JSON reader does.
class BlobVisitor : public FieldVisitor {
public:
    void Field(std::string_view n, std::uint8_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::int8_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::uint16_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::int16_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::uint32_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::int32_t&) override { names.emplace_back(n); }
    void Text(std::string_view n, std::string&) override { names.emplace_back(n); }
    void TextList(std::string_view n, std::vector<std::string>&) override { names.emplace_back(n); }
    // Records the name. Only the two blobs whose replacement is set get their bytes swapped.
    void Blob(std::string_view n, Bytes& b) override {
        names.emplace_back(n);
        if (n == "bitmapInfo" && info) b = *info;
        if (n == "pixels" && pixels) b = *pixels;
    }
    void Records(std::string_view n, const RecordList&) override { names.emplace_back(n); }

    std::vector<std::string> names;
    // A blob whose replacement is left empty keeps the element's bytes.
    std::optional<Bytes> info, pixels;
};

TEST(CDoVuzaPicTest, VisitedFieldsDetermineTheRecord) {
    const Bytes record = PictureRecord(10, 10, 40, Bytes(40, 0x5A));
    BlobVisitor v;
    // The 48 bytes of bitmap information, bytes 9 to 57 of the record.
    v.info = Bytes(record.begin() + 9, record.begin() + 57);
    v.pixels = Bytes(40, 0x5A);
    CDoVuzaPic e(1);
    e.x = 3;
    e.y = 7;
    e.VisitFields(v);
    // Fields are visited as x, y, bitmapInfo, pixels, and the width then comes from the new bitmap
    // information.
    EXPECT_EQ(v.names, (std::vector<std::string>{"x", "y", "bitmapInfo", "pixels"}));
    EXPECT_EQ(e.Width(), 10);
    ArchiveWriter w;
    e.Store(w);
    EXPECT_EQ(w.bytes(), record);

    // Pixels one byte short of the 40 the header asks for are a format error. So is bitmap
    // information of 47 bytes.
    v.pixels = Bytes(39);
    EXPECT_THROW(e.VisitFields(v), FormatError);
    v.pixels = Bytes(40);
    v.info = Bytes(47);
    EXPECT_THROW(e.VisitFields(v), FormatError);
}

}  // namespace
}  // namespace kelvo
