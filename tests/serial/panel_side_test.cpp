/*
 * Exercises the panel-side receiver. CheckPanelFrame validates one complete frame, and CPanelSide
 * takes a raw byte stream through Feed, assembles frames across reads, answers each with an event
 * (ACK, NAK, silence, a garbage reply or a hang-up) and stores accepted data in an image at its
 * address. PanelOptions inject faults by frame number or by writing count, and the closing frame
 * completes the image and restarts frame numbering. Frames come from the real encoder or from
 * Framed, which puts arbitrary content between STX and ETX with a correct checksum.
 */
#include "serial/panel_side.h"

#include <gtest/gtest.h>

#include "serial/frame.h"

namespace kelvo {
namespace {

Bytes Ascii(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A frame with the given content between STX and ETX and a correct checksum.
Bytes Framed(std::string_view body) {
    // Every byte starts as STX, and the copy then overwrites all of them except the first.
    Bytes frame(1 + body.size(), kStx);
    std::copy(body.begin(), body.end(), frame.begin() + 1);
    frame.push_back(kEtx);
    // The checksum adds every byte after STX up to and including ETX, and its high and low nibbles
    // become the two trailing hex digits.
    const std::uint8_t sum = AdditiveSum(std::span(frame).subspan(1));
    frame.push_back(HexDigit(sum >> 4));
    frame.push_back(HexDigit(sum));
    return frame;
}

// Feed can return any number of events for one call, so they are gathered in order.
std::vector<PanelEvent> FeedAll(CPanelSide& side, const std::vector<Bytes>& frames) {
    std::vector<PanelEvent> events;
    for (const auto& f : frames) {
        auto more = side.Feed(f);
        events.insert(events.end(), more.begin(), more.end());
    }
    return events;
}

TEST(PanelFrameTest, AcceptsWriteAndClosingFramesInEitherCase) {
    // Lower-case digits are accepted: address 00ab reads as 0xAB, count 02 announces two bytes,
    // and 12ab gives 0x12 and 0xAB.
    PanelFrame f = CheckPanelFrame(Framed("}00ab0212ab"));
    ASSERT_TRUE(f.ok) << f.problem;
    EXPECT_EQ(f.command, kWriteCommand);
    EXPECT_EQ(f.address, 0xAB);
    EXPECT_EQ(f.data, (Bytes{0x12, 0xAB}));
    EXPECT_TRUE(CheckPanelFrame(BuildClosingFrame()).ok);
}

TEST(PanelFrameTest, RefusesEveryMalformedFrame) {
    Bytes badChecksum = BuildWriteFrame(Bytes{1, 2}, 0);
    // Toggling the last checksum digit between '0' and '1' guarantees that it no longer matches.
    badChecksum.back() = badChecksum.back() == '0' ? '1' : '0';
    Bytes noStart = BuildClosingFrame();
    noStart[0] = 0x01;
    Bytes hexChecksumMissing = BuildClosingFrame();
    // Index 4 of the five-byte closing frame is its second checksum digit.
    hexChecksumMissing[4] = 'x';
    // Each case pairs a frame with a fragment that the problem text must contain. For example,
    // }00000201 announces two bytes but carries one, }FFF020 writes 32 bytes from 0xFFF0 and so
    // ends at 0x10010, and the too-short frame has only one checksum digit.
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {noStart, "no start"},
        {Framed("{"), "unknown command"},
        {Framed("}00G00101"), "address digits"},
        {Framed("}000000"), "count 0"},
        {Framed("}000021" + std::string(66, '0')), "count 33"},
        {Framed("}00000201"), "does not match"},
        {Framed("}000001012"), "does not match"},
        {Framed("}0000011Z"), "data digits"},
        {badChecksum, "checksum"},
        {hexChecksumMissing, "checksum digits"},
        {Framed("~00"), "closing frame carries content"},
        {Framed("}FFF020" + std::string(64, '0')), "past the panel's memory"},
        {Bytes{kStx, kCloseCommand, kEtx, '8'}, "too short"},
        {Ascii("\x02}0000010A\x04"
               "00"),
         "no end byte"},
    };
    for (const auto& [frame, problem] : cases) {
        const PanelFrame f = CheckPanelFrame(frame);
        EXPECT_FALSE(f.ok) << problem;
        EXPECT_NE(f.problem.find(problem), std::string::npos)
            << "expected \"" << problem << "\", got \"" << f.problem << "\"";
    }
    // 0xFFE0 plus 0x20 bytes ends exactly at 0x10000, so a write may reach the last byte of
    // memory.
    EXPECT_TRUE(CheckPanelFrame(Framed("}FFE020" + std::string(64, '0'))).ok);  // ends exactly at 0x10000
}

TEST(PanelSideTest, StoresFramesAtTheirAddressAndCompletesOnTheClosingFrame) {
    CPanelSide side;
    auto events =
        FeedAll(side, {BuildWriteFrame(Bytes{7, 8}, 0x10), BuildWriteFrame(Bytes{1, 2, 3, 4}, 0), BuildClosingFrame()});
    ASSERT_EQ(events.size(), 3u);
    for (const auto& ev : events) {
        EXPECT_EQ(ev.action, PanelAction::Reply);
        EXPECT_EQ(ev.reply, kAck);
        EXPECT_TRUE(ev.accepted);
    }
    EXPECT_FALSE(events[1].imageComplete);
    EXPECT_TRUE(events[2].imageComplete);
    // The image grows to the end of the highest write, 0x10 + 2 = 0x12 bytes, and bytes that no
    // frame wrote stay 0xFF.
    Bytes expected(0x12, 0xFF);
    expected[0] = 1, expected[1] = 2, expected[2] = 3, expected[3] = 4, expected[0x10] = 7, expected[0x11] = 8;
    EXPECT_EQ(side.image(), expected);
    // Each of the three frames was sent once, so frames and writings are both 3.
    EXPECT_EQ(side.lastStats().frames, 3u);
    EXPECT_EQ(side.lastStats().writings, 3u);
}

TEST(PanelSideTest, MalformedFrameIsRefusedAndNeverStored) {
    CPanelSide side;
    Bytes bad = BuildWriteFrame(Bytes{0x55}, 0);
    bad[bad.size() - 1] ^= 1;  // wrong checksum
    auto events = FeedAll(side, {bad, BuildWriteFrame(Bytes{0x66}, 4), BuildClosingFrame()});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].reply, kNak);
    EXPECT_FALSE(events[0].accepted);
    // A frame refused as malformed carries frame number 0.
    EXPECT_EQ(events[0].frameNumber, 0);
    EXPECT_FALSE(events[0].problem.empty());
    // Only the write at address 4 was stored, so four 0xFF gap bytes come before 0x66.
    EXPECT_EQ(side.image(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x66}));
    EXPECT_EQ(side.lastStats().malformed, 1u);
    EXPECT_EQ(side.lastStats().naks, 1u);
}

TEST(PanelSideTest, FramesSplitAcrossReadsAndNoiseBetweenThem) {
    CPanelSide side;
    // Bytes before STX and between frames are dropped, so only two events come out.
    Bytes stream{0x11, 'x', 0x13};
    const Bytes write = BuildWriteFrame(Bytes{9, 9}, 0);
    stream.insert(stream.end(), write.begin(), write.end());
    stream.push_back(0x00);
    const Bytes closing = BuildClosingFrame();
    stream.insert(stream.end(), closing.begin(), closing.end());
    std::vector<PanelEvent> events;
    // Feeding one byte per call shows that frames are assembled across reads, and each event's
    // frame holds exactly the bytes from STX through the last checksum digit.
    for (std::uint8_t b : stream) {
        auto more = side.Feed(std::span(&b, 1));
        events.insert(events.end(), more.begin(), more.end());
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].frame, write);
    EXPECT_EQ(events[1].frame, closing);
    EXPECT_EQ(side.image(), (Bytes{9, 9}));
    EXPECT_FALSE(side.InFrame());
}

TEST(PanelSideTest, NewStartByteCutsAFrameShortAndRunawayFramesEnd) {
    CPanelSide side;
    // The first frame stops after its address digits. The STX of the next frame ends it with a NAK
    // and starts a new frame, which is then ACKed.
    Bytes cut = Ascii("\x02}0000");
    const Bytes write = BuildWriteFrame(Bytes{1}, 0);
    cut.insert(cut.end(), write.begin(), write.end());
    auto events = side.Feed(cut);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].reply, kNak);
    EXPECT_EQ(events[1].reply, kAck);

    // One hundred digits with no ETX exceed the 75 bytes of the largest valid frame, so the
    // receiver gives up with a single NAK and leaves the frame.
    Bytes runaway{kStx};
    runaway.insert(runaway.end(), 100, '0');
    events = side.Feed(runaway);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].reply, kNak);
    EXPECT_FALSE(side.InFrame());
}

TEST(PanelSideTest, NakAnswersTheFirstWritingsOfEveryFrame) {
    // Sending the same frame again counts as another writing of one frame, so writings 1 and 2 get
    // NAK and the third gets ACK. The three closing frames behave alike as frame 2.
    CPanelSide side(PanelOptions{.nakWritings = 2});
    const Bytes write = BuildWriteFrame(Bytes{1, 2, 3, 4}, 0);
    auto events = FeedAll(side, {write, write, write, BuildClosingFrame(), BuildClosingFrame(), BuildClosingFrame()});
    ASSERT_EQ(events.size(), 6u);
    const std::uint8_t expected[] = {kNak, kNak, kAck, kNak, kNak, kAck};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(events[i].reply, expected[i]) << i;
        EXPECT_EQ(events[i].writing, static_cast<int>(i % 3 + 1));
        EXPECT_EQ(events[i].frameNumber, static_cast<int>(i / 3 + 1));
    }
    EXPECT_TRUE(events[5].imageComplete);
    EXPECT_EQ(side.image(), (Bytes{1, 2, 3, 4}));
    // Two NAKs per frame for two frames.
    EXPECT_EQ(side.lastStats().naks, 4u);
}

TEST(PanelSideTest, SilentGarbageAndHangUpFaults) {
    const Bytes a = BuildWriteFrame(Bytes{1}, 0);
    const Bytes b = BuildWriteFrame(Bytes{2}, 1);
    {
        // Both writings of the second frame go unanswered and its data is not stored, while the
        // frames before and after it are ACKed.
        CPanelSide side(PanelOptions{.silentFrame = 2});
        auto events = FeedAll(side, {a, b, b, BuildClosingFrame()});
        ASSERT_EQ(events.size(), 4u);
        EXPECT_EQ(events[0].reply, kAck);
        EXPECT_EQ(events[1].action, PanelAction::Silent);
        EXPECT_EQ(events[2].action, PanelAction::Silent);
        EXPECT_EQ(events[3].reply, kAck);
        EXPECT_EQ(side.image(), (Bytes{1}));  // the silent frame was not stored
    }
    {
        // Every writing of frame 1 gets the garbage reply and is never accepted.
        CPanelSide side(PanelOptions{.garbageFrame = 1});
        auto events = FeedAll(side, {a, a});
        EXPECT_EQ(events[0].reply, kGarbageReply);
        EXPECT_EQ(events[1].reply, kGarbageReply);
        EXPECT_FALSE(events[1].accepted);
    }
    {
        // The first frame is ACKed and the next one triggers the hang-up.
        CPanelSide side(PanelOptions{.hangupAfter = 1});
        auto events = FeedAll(side, {a, b});
        EXPECT_EQ(events[0].reply, kAck);
        EXPECT_EQ(events[1].action, PanelAction::HangUp);
    }
}

TEST(PanelSideTest, FrameNumbersStartAgainWithEachDownload) {
    // The closing frame completes the download even though frame 1 was silent and nothing was
    // stored. The next write counts as frame 1 again, so the fault repeats.
    CPanelSide side(PanelOptions{.silentFrame = 1});
    const Bytes a = BuildWriteFrame(Bytes{1}, 0);
    auto events = FeedAll(side, {a, BuildClosingFrame(), a});
    EXPECT_EQ(events[0].action, PanelAction::Silent);
    EXPECT_TRUE(events[1].imageComplete);
    EXPECT_TRUE(side.image().empty());
    EXPECT_EQ(events[2].frameNumber, 1);
    EXPECT_EQ(events[2].action, PanelAction::Silent);
}

}  // namespace
}  // namespace kelvo
