/*
 * Tests EncodeText, which writes one byte per single-byte character and a two-byte reference per
 * double-byte character into a caller's buffer, adding new characters to the image tables in the
 * order they first appear. It also tests RelocateText, which adds a base to every whole reference
 * inside a given length of an encoded buffer and leaves the other bytes as they are.
 */
#include "elements/text_encoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvo {
namespace {

TEST(TextEncoderTest, WritesAtTheOffsetAndGrowsTablesInFirstUseOrder) {
    ImageTables tables;
    tables.singleByteChars = {'x'};
    tables.doubleByteChars = {0xB0A1};
    Bytes out(9, 0xEE);
    // Writing starts at offset 2, so the first two 0xEE bytes survive. 'a' and 'b' join the
    // single-byte table after 'x' as 1 and 2. 0xD6D0 joins after 0xB0A1 as index 1 and is written
    // as 0x8000 + 4 + 1, so the last argument is added to each double-byte index.
    EncodeText(tables, out, "ab\xD6\xD0x\xB0\xA1", 2, 4);
    EXPECT_EQ(out, (Bytes{0xEE, 0xEE, 1, 2, 0x80, 0x05, 0, 0x80, 0x04}));
    EXPECT_EQ(tables.singleByteChars, (std::vector<std::uint8_t>{'x', 'a', 'b'}));
    EXPECT_EQ(tables.doubleByteChars, (std::vector<std::uint16_t>{0xB0A1, 0xD6D0}));
}

TEST(TextEncoderTest, StaysInsideTheOutput) {
    struct Case {
        std::string text;
        std::size_t outSize;
        Bytes expected;
    };
    const Case cases[] = {
        {"ABC", 2, {0, 1}},
        // A lead byte with no room (or no partner) for its second byte is taken as one byte.
        {"A\xD6\xD0", 2, {0, 1}},
        {"A\xD6", 4, {0, 1, 0, 0}},
        {"AB", 0, {}},
    };
    for (const auto& c : cases) {
        ImageTables tables;
        Bytes out(c.outSize, 0);
        // Encoding stops at the end of the buffer, and cells it does not reach stay zero.
        EncodeText(tables, out, c.text, 0, 0);
        EXPECT_EQ(out, c.expected) << c.text;
        EXPECT_TRUE(tables.doubleByteChars.empty()) << c.text;
    }
}

TEST(TextEncoderTest, RelocationTouchesOnlyWholeReferencesWithinTheLength) {
    struct Case {
        Bytes encoded;
        int base;
        std::size_t length;
        Bytes expected;
    };
    const Case cases[] = {
        {{0x00, 0x80, 0x00, 0x7F, 0x80, 0x01}, 5, 6, {0x00, 0x80, 0x05, 0x7F, 0x80, 0x06}},
        {{0x80, 0x00, 0x80, 0x00}, 3, 3, {0x80, 0x03, 0x80, 0x00}},  // the second reference is cut
        {{0x80, 0xFF}, 1, 2, {0x81, 0x00}},                          // carry into the high byte
        {{0x80, 0x00}, 1, 10, {0x80, 0x01}},                         // length beyond the buffer
    };
    for (const auto& c : cases) {
        Bytes data = c.encoded;
        // Only the two-byte references that begin with 0x80 change. In the first case 0x8000 and
        // 0x8001 gain 5, while the plain bytes 0x00 and 0x7F stay.
        RelocateText(data, c.base, c.length);
        EXPECT_EQ(data, c.expected);
    }
}

}  // namespace
}  // namespace kelvo
