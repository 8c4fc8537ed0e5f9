/*
 * Checks the frame encoder and the checksum routine. A write frame holds STX, a command byte, four
 * address digits, two count digits, two digits per data byte, ETX and two checksum digits, all in
 * upper-case hex, and every block size from 1 to kMaxBlock must pass the panel side's own checker.
 * The tests also pin the fixed closing frame, how far the checksum scan looks back and what it
 * reports, and the wire time per byte.
 */
#include "serial/frame.h"

#include <gtest/gtest.h>

#include "serial/download_messages.h"
#include "serial/panel_side.h"

namespace kelvo {
namespace {

Bytes Ascii(std::string_view text) { return Bytes(text.begin(), text.end()); }

// HexValue gives a false result for anything outside 0-9, A-F and a-f, including the ETX control
// byte, so a frame end can never be read as a digit.
TEST(FrameTest, HexDigitsAreUpperCaseAndDecodeBothCases) {
    EXPECT_EQ(HexDigit(0), '0');
    EXPECT_EQ(HexDigit(9), '9');
    EXPECT_EQ(HexDigit(10), 'A');
    EXPECT_EQ(HexDigit(15), 'F');
    EXPECT_EQ(HexValue('A'), 10);
    EXPECT_EQ(HexValue('f'), 15);
    EXPECT_EQ(HexValue('7'), 7);
    EXPECT_FALSE(HexValue('G'));
    EXPECT_FALSE(HexValue('/'));
    EXPECT_FALSE(HexValue(0x03));
}

TEST(FrameTest, WriteFrameForTwoBytesAtAddressZero) {
    const Bytes data{0x12, 0xAB};
    const Bytes expected{0x02, 0x7D, 0x30, 0x30, 0x30, 0x30, 0x30, 0x32, 0x31, 0x32, 0x41, 0x42, 0x03, 0x38, 0x38};
    EXPECT_EQ(BuildWriteFrame(data, 0), expected);
}

TEST(FrameTest, AddressAndCountUseUpperCaseDigits) {
    // Twenty-six bytes give the count digits 1A, so offsets 2 to 7 read BEEF then 1A, and the data
    // digits start at offset 8.
    const Bytes frame = BuildWriteFrame(Bytes(26, 0xCD), 0xBEEF);
    EXPECT_EQ(Bytes(frame.begin() + 2, frame.begin() + 8), Ascii("BEEF1A"));
    EXPECT_EQ(Bytes(frame.begin() + 8, frame.begin() + 12), Ascii("CDCD"));
}

TEST(FrameTest, ClosingFrameIsFixed) { EXPECT_EQ(BuildClosingFrame(), (Bytes{0x02, 0x7E, 0x03, 0x38, 0x31})); }

TEST(FrameTest, EveryBlockSizeGivesTwoNPlusElevenBytesThatThePanelAccepts) {
    for (std::size_t n = 1; n <= kMaxBlock; ++n) {
        Bytes data(n);
        for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(i * 37 + n);
        // n never exceeds kMaxBlock, so n * 32 stays small and the 16-bit cast keeps the address
        // intact.
        const Bytes frame = BuildWriteFrame(data, static_cast<std::uint16_t>(n * 32));
        // One STX, one command, four address digits, two count digits, 2n data digits, ETX and two
        // checksum digits; for n = 32 that is 75 bytes.
        ASSERT_EQ(frame.size(), 2 * n + 11);
        const PanelFrame checked = CheckPanelFrame(frame);
        ASSERT_TRUE(checked.ok) << n << ": " << checked.problem;
        EXPECT_EQ(checked.address, n * 32);
        EXPECT_EQ(checked.data, data);
    }
}

TEST(FrameTest, BlockMustHoldOneToThirtyTwoBytes) {
    EXPECT_THROW(BuildWriteFrame(Bytes{}, 0), std::invalid_argument);
    EXPECT_THROW(BuildWriteFrame(Bytes(33), 0), std::invalid_argument);
}

TEST(FrameTest, ChecksumRoutineComplainsWithoutEndByte) {
    const Bytes frame{0x02, 0x7E, 0x04};
    const ChecksumResult r = ComputeFrameChecksum(frame, frame.size());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.problem, "检测到校验和数据出错！原因:结尾数不是03.");
    // A length of zero gives the routine no end byte to inspect, and it reports ChecksumNoEtxText.
    EXPECT_EQ(ComputeFrameChecksum(frame, 0).problem, ChecksumNoEtxText());
}

TEST(FrameTest, ChecksumRoutineLooksBackAtMost250BytesForTheStart) {
    Bytes within(251, '0');
    within[0] = kStx;
    within[250] = kEtx;  // STX lies 250 bytes before ETX
    ChecksumResult r = ComputeFrameChecksum(within, within.size());
    ASSERT_TRUE(r.ok) << r.problem;
    // The sum covers the 249 '0' bytes between STX and ETX plus ETX itself, reduced to eight bits
    // by the cast.
    EXPECT_EQ(r.sum, static_cast<std::uint8_t>(249 * '0' + kEtx));

    // One byte further back the scan gives up and reports the missing start.
    Bytes beyond(252, '0');
    beyond[0] = kStx;
    beyond[251] = kEtx;  // 251 bytes back
    r = ComputeFrameChecksum(beyond, beyond.size());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.problem, "没有开始符！");
    EXPECT_EQ(MessageCaption(), "提示");
}

TEST(FrameTest, WireTimeCountsTenBitsAt9600Baud) {
    EXPECT_EQ(WireTime(960), std::chrono::seconds(1));
    // 76 bytes are 760 bits, and 760 / 9600 s is about 79.1667 ms, truncated to whole nanoseconds.
    EXPECT_EQ(WireTime(76), std::chrono::nanoseconds(79166666));
}

}  // namespace
}  // namespace kelvo
