/*
 * Receives the download on the virtual panel without doing any I/O. Feed splits the byte stream
 * into frames at STX and two bytes after the first ETX. Handle checks each frame with
 * CheckPanelFrame and counts a repeat when it matches the previous frame byte for byte. It then
 * applies the faults set in PanelOptions in a fixed order (hang-up, silence, garbage, NAK) before
 * it answers ACK and stores the data in a 64 KiB memory. On the closing frame, Handle copies the
 * image and its statistics and resets through StartDownload, so counters and memory are kept per
 * download.
 */
#include "serial/panel_side.h"

#include <algorithm>
#include <cstdio>

#include "serial/frame.h"

namespace kelvo {
namespace {

// Formats the low byte as 0x-prefixed hex: 0x7D gives "0x7D".
std::string Hex2(unsigned v) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", v & 0xFFu);
    return text;
}

// The value of `digits` hex digits at `at`; false when one of them is not a hex digit.
bool ReadHex(std::span<const std::uint8_t> frame, std::size_t at, int digits, unsigned& value) {
    // Reads digits most significant first: "1A" gives 0x1A. Each call in this file comes after a
    // length check, so `at + digits` stays inside the frame.
    value = 0;
    for (int i = 0; i < digits; ++i) {
        auto v = HexValue(frame[at + static_cast<std::size_t>(i)]);
        if (!v) return false;
        value = value << 4 | *v;
    }
    return true;
}

PanelFrame Bad(std::string problem) {
    PanelFrame f;
    f.problem = std::move(problem);
    return f;
}

}  // namespace

PanelFrame CheckPanelFrame(std::span<const std::uint8_t> frame) {
    // The closing frame is the shortest legal frame at 5 bytes. This check also ensures that
    // frame[1] and the byte at size - 3 exist.
    if (frame.size() < kClosingFrameLength)
        return Bad("frame of " + std::to_string(frame.size()) + " bytes is too short");
    if (frame[0] != kStx) return Bad("no start byte");
    const std::uint8_t command = frame[1];
    if (command != kWriteCommand && command != kCloseCommand) return Bad("unknown command " + Hex2(command));
    // ETX always sits third from the end, followed by the two checksum digits: a 75-byte write
    // frame has it at index 72.
    const std::size_t etx = frame.size() - 3;
    if (frame[etx] != kEtx) return Bad("no end byte before the checksum");
    unsigned sum = 0;
    if (!ReadHex(frame, etx + 1, 2, sum)) return Bad("checksum digits are not hex");
    // subspan(1, etx) covers indices 1 through etx, which is the command through ETX. This matches
    // the span the sender sums after STX.
    const std::uint8_t expected = AdditiveSum(frame.subspan(1, etx));
    if (sum != expected) return Bad("checksum " + Hex2(sum) + ", expected " + Hex2(expected));

    PanelFrame f;
    f.command = command;
    if (command == kCloseCommand) {
        // A closing frame must be exactly 02 7E 03 plus two checksum digits.
        if (frame.size() != kClosingFrameLength) return Bad("closing frame carries content");
        f.ok = true;
        return f;
    }
    unsigned address = 0;
    unsigned count = 0;
    // A write frame shorter than 11 bytes cannot hold its address and count digits; it is reported
    // as an address problem.
    if (frame.size() < 11 || !ReadHex(frame, 2, 4, address)) return Bad("address digits are not hex");
    if (!ReadHex(frame, 6, 2, count)) return Bad("count digits are not hex");
    if (count < 1 || count > kMaxBlock) return Bad("count " + std::to_string(count) + " is not 1 to 32");
    // A count of 0x20 (32) requires 75 bytes, which is kMaxFrameLength.
    if (frame.size() != 2 * count + 11) {
        return Bad("count " + std::to_string(count) + " does not match a frame of " + std::to_string(frame.size()) +
                   " bytes");
    }
    // Address 0xFFF0 with 32 bytes would end at 0x10010. This check keeps the later copy into
    // memory_ inside its 0x10000 bytes.
    if (address + count > kAddressSpace) return Bad("block ends past the panel's memory");
    f.data.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        unsigned byte = 0;
        if (!ReadHex(frame, 8 + 2 * i, 2, byte)) return Bad("data digits are not hex");
        f.data.push_back(static_cast<std::uint8_t>(byte));
    }
    f.address = static_cast<std::uint16_t>(address);
    f.ok = true;
    return f;
}

// Memory starts at 0xFF, so gaps that were never written read as 0xFF in the image.
CPanelSide::CPanelSide(PanelOptions options) : options_(options), memory_(kAddressSpace, 0xFF) {}

std::vector<PanelEvent> CPanelSide::Feed(std::span<const std::uint8_t> bytes) {
    std::vector<PanelEvent> events;
    for (std::uint8_t b : bytes) {
        if (!inFrame_) {
            // Anything between frames (line noise, flow-control bytes) is ignored.
            if (b == kStx) {
                inFrame_ = true;
                etxAt_ = 0;
                partial_.assign(1, kStx);
            }
            continue;
        }
        // A new STX refuses the unfinished frame and opens the next one with this byte, so a
        // broken frame cannot swallow the next one.
        if (b == kStx) {
            events.push_back(Refuse(std::move(partial_), "frame cut short by a new start byte"));
            etxAt_ = 0;
            partial_.assign(1, kStx);
            continue;
        }
        partial_.push_back(b);
        // Only the first ETX marks the end of the frame: the closing frame has ETX at index 2 and
        // is complete at 5 bytes.
        if (b == kEtx && etxAt_ == 0) etxAt_ = partial_.size() - 1;
        if (etxAt_ != 0 && partial_.size() == etxAt_ + 3) {
            inFrame_ = false;
            events.push_back(Handle(std::move(partial_)));
            partial_.clear();
        } else if (etxAt_ == 0 && partial_.size() > kMaxFrameLength - 3) {
            inFrame_ = false;
            events.push_back(Refuse(std::move(partial_), "no end byte within the longest frame"));
            partial_.clear();
        }
    }
    return events;
}

PanelEvent CPanelSide::Refuse(Bytes frame, std::string problem) {
    // A refused frame counts as a writing, as malformed and as a NAK, but never as a frame, so its
    // event keeps frameNumber 0.
    ++stats_.writings;
    ++stats_.malformed;
    ++stats_.naks;
    PanelEvent ev;
    ev.reply = kNak;
    ev.frame = std::move(frame);
    ev.problem = std::move(problem);
    return ev;
}

PanelEvent CPanelSide::Handle(Bytes frame) {
    PanelFrame checked = CheckPanelFrame(frame);
    if (!checked.ok) return Refuse(std::move(frame), std::move(checked.problem));

    ++stats_.writings;
    // A frame identical to the previous one is a repeat and keeps its number, so a silent frame K
    // stays silent on every writing. Repeats also count toward nakWritings.
    if (frame == lastFrame_) {
        ++writing_;
    } else {
        ++frameNumber_;
        ++stats_.frames;
        writing_ = 1;
        lastFrame_ = frame;
    }
    PanelEvent ev;
    ev.frameNumber = frameNumber_;
    ev.writing = writing_;
    ev.frame = std::move(frame);

    // Hang-up depends only on accepted frames: with hangupAfter 0, the first well-formed frame
    // hangs up. Hang-up, silent and garbage events are counted neither as NAKs nor as accepted.
    if (options_.hangupAfter >= 0 && accepted_ >= options_.hangupAfter) {
        ev.action = PanelAction::HangUp;
        return ev;
    }
    if (frameNumber_ == options_.silentFrame) {
        ev.action = PanelAction::Silent;
        return ev;
    }
    if (frameNumber_ == options_.garbageFrame) {
        ev.reply = kGarbageReply;
        return ev;
    }
    // With nakWritings 2, writings 1 and 2 of each frame get NAK and the third gets ACK.
    if (writing_ <= options_.nakWritings) {
        ++stats_.naks;
        ev.reply = kNak;
        return ev;
    }

    ev.reply = kAck;
    ev.accepted = true;
    ++accepted_;
    if (checked.command == kWriteCommand) {
        std::copy(checked.data.begin(), checked.data.end(), memory_.begin() + checked.address);
        // end_ is one past the highest byte written; the image runs from 0 up to end_.
        end_ = std::max(end_, checked.address + checked.data.size());
    } else {
        ev.imageComplete = true;
        // The image is copied before StartDownload erases the memory it comes from.
        image_.assign(memory_.begin(), memory_.begin() + static_cast<std::ptrdiff_t>(end_));
        lastStats_ = stats_;
        StartDownload();
    }
    return ev;
}

// Drops the unfinished frame together with the download, so bytes of the old sender cannot join a
// frame of the next sender.
void CPanelSide::AbandonDownload() {
    inFrame_ = false;
    etxAt_ = 0;
    partial_.clear();
    StartDownload();
}

void CPanelSide::StartDownload() {
    // Only [0, end_) can have been written since the last reset, so refilling that range alone
    // restores the whole memory to 0xFF.
    std::fill(memory_.begin(), memory_.begin() + static_cast<std::ptrdiff_t>(end_), 0xFF);
    end_ = 0;
    lastFrame_.clear();
    frameNumber_ = 0;
    writing_ = 0;
    accepted_ = 0;
    stats_ = {};
}

}  // namespace kelvo
