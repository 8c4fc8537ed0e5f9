/*
 * Tests the driver file parser. A file is a leading byte followed by records of 32788 bytes each,
 * and each record gives a protocol, a version and a block length. A leading zero yields no
 * records, and any file too short for its records is refused with FormatError. It also tests the
 * lookup of a protocol's first record and the clamping of a stored record position.
 */
#include "image/driver_file.h"

#include <gtest/gtest.h>

#include "driver_file_fixture.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

using image_test::DriverFileOf;

TEST(DriverFile, RecordsAreReadAtTheirFixedPositions) {
    Bytes bytes = DriverFileOf({3, 45, 46});
    ASSERT_EQ(bytes.size(), 1 + 3 * 32788u);
    // Bytes 2 and 3 of record 1 hold its block length little-endian, so 0x34 then 0x12 read back
    // as 0x1234.
    bytes[1 + 32788 + 2] = 0x34;  // block length of record 1, little-endian
    bytes[1 + 32788 + 3] = 0x12;
    const auto records = ParseDriverFile(bytes);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1], (DriverRecordInfo{45, 11, 0x1234}));
    EXPECT_EQ(ProtocolsOf(records), (std::vector<std::uint8_t>{3, 45, 46}));
    EXPECT_TRUE(ParseDriverFile(Bytes{0}).empty());
}

TEST(DriverFile, ShortFilesAreRefused) {
    EXPECT_THROW(ParseDriverFile(Bytes{}), FormatError);
    Bytes bytes = DriverFileOf({3, 4});
    bytes.pop_back();
    EXPECT_THROW(ParseDriverFile(bytes), FormatError);
    EXPECT_THROW(ParseDriverFile(Bytes{255, 1, 2, 3}), FormatError);
}

TEST(DriverFile, LookupTakesTheFirstMatchAndPositionsAreClamped) {
    const auto records = ParseDriverFile(DriverFileOf({1, 3, 2, 4, 3}));
    // Protocol 3 appears at positions 1 and 4, and the first match wins.
    EXPECT_EQ(FindDriverRecord(records, 3), 1u);
    EXPECT_EQ(FindDriverRecord(records, 9), std::nullopt);
    // A stored position past the list is clamped to the last record, so 7 with three records gives
    // 2. With no records the position is left as it is, as {5, 0, 5} shows.
    const std::tuple<int, int, int> clamps[] = {{7, 3, 2}, {2, 3, 2}, {0, 3, 0}, {5, 0, 5}, {255, 255, 254}};
    for (const auto& [stored, count, expected] : clamps) {
        EXPECT_EQ(ClampProtocolPosition(static_cast<std::uint8_t>(stored), static_cast<std::size_t>(count)), expected);
    }
}

}  // namespace
}  // namespace kelvo
