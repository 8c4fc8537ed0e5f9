/*
 * Tests for ByteWriter and ByteReader: 16- and 32-bit values in both byte orders, a
 * write-then-read round trip, and reads past the end of the data.
 */
#include "support/bytes.h"

#include <gtest/gtest.h>

#include "support/format_error.h"

namespace kelvo {
namespace {

TEST(ByteWriterTest, WritesBothByteOrders) {
    ByteWriter w;
    w.U16LE(0x1234);
    w.U32LE(0x89ABCDEF);
    w.U16BE(0x1234);
    w.U32BE(0x89ABCDEF);
    EXPECT_EQ(w.bytes(), (Bytes{0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0x12, 0x34, 0x89, 0xAB, 0xCD, 0xEF}));
}

TEST(ByteReaderTest, ReadsWhatTheWriterWrote) {
    ByteWriter w;
    w.U8(7);
    w.U16LE(0xBEEF);
    w.U32BE(0x01020304);
    w.Raw(std::string_view("ab"));
    ByteReader r(w.bytes());
    EXPECT_EQ(r.U8(), 7);
    EXPECT_EQ(r.U16LE(), 0xBEEF);
    EXPECT_EQ(r.U32BE(), 0x01020304u);
    EXPECT_EQ(r.String(2), "ab");
    EXPECT_TRUE(r.AtEnd());
}

TEST(ByteReaderTest, ShortReadIsAFormatErrorAndDoesNotMove) {
    const Bytes data{1, 2, 3};
    ByteReader r(data);
    r.U8();
    EXPECT_THROW(r.U32LE(), FormatError);
    EXPECT_THROW(r.Raw(5), FormatError);
    // The failed reads left the position after the first byte, so this reads bytes 2 and 3 as
    // 0x0302.
    EXPECT_EQ(r.U16LE(), 0x0302);
}

}  // namespace
}  // namespace kelvo
