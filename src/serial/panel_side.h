#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "support/bytes.h"

namespace kelvo {

// How the virtual panel misbehaves on purpose, for tests and demonstrations.
struct PanelOptions {
    bool pace = false;     // reply when a 9600-baud line would have carried the frame and the reply
    int nakWritings = 0;   // answer the first N writings of every frame with NAK
    int silentFrame = 0;   // never answer frame K (1-based, counted per download); 0: none
    int garbageFrame = 0;  // answer frame K with kGarbageReply; 0: none
    int hangupAfter = -1;  // hang up when a frame arrives after K accepted frames; -1: never
};

// The "wrong byte" of a garbage reply: neither ACK nor NAK, nor XON/XOFF, which a line with
// software flow control would swallow.
inline constexpr std::uint8_t kGarbageReply = 0x2A;

// One frame as the panel checks it: start, command, hex digits, count, end byte, checksum.
struct PanelFrame {
    bool ok = false;
    std::string problem;  // what is wrong, when !ok
    std::uint8_t command = 0;
    std::uint16_t address = 0;
    Bytes data;
};
PanelFrame CheckPanelFrame(std::span<const std::uint8_t> frame);

enum class PanelAction { Reply, Silent, HangUp };

// What the panel does about one received frame.
struct PanelEvent {
    PanelAction action = PanelAction::Reply;
    std::uint8_t reply = 0;      // with PanelAction::Reply
    Bytes frame;                 // the frame as received
    int frameNumber = 0;         // 1-based within the download; 0 for a malformed frame
    int writing = 0;             // 1 for a new frame, 2… for the same frame written again
    bool accepted = false;       // answered ACK: stored, or the closing frame taken
    bool imageComplete = false;  // the accepted closing frame: image() holds the download
    std::string problem;         // why a malformed frame was refused
};

struct PanelStats {
    std::uint32_t frames = 0;    // distinct well-formed frames
    std::uint32_t writings = 0;  // every frame received, repeats and malformed ones included
    std::uint32_t naks = 0;
    std::uint32_t malformed = 0;
};

// The panel's side of the download link without any I/O: splits the received byte stream into
// frames, checks each, stores accepted write frames at their address, answers ACK, refuses a
// malformed frame with NAK (never storing it) and completes the image on the closing frame.
class CPanelSide {
public:
    explicit CPanelSide(PanelOptions options = {});

    // Returns one event per frame completed by these bytes (or cut short by a new start byte).
    std::vector<PanelEvent> Feed(std::span<const std::uint8_t> bytes);
    bool InFrame() const { return inFrame_; }
    // A frame or a download has begun and not ended.
    bool InDownload() const { return inFrame_ || frameNumber_ > 0; }
    // Forgets the frame and the download in progress: their sender went away, and the next
    // sender's download starts afresh (its frames counted from 1, no bytes of the old one kept).
    void AbandonDownload();

    // The last completed download: the bytes from address 0 up to the last byte written.
    const Bytes& image() const { return image_; }
    const PanelStats& lastStats() const { return lastStats_; }
    const PanelOptions& options() const { return options_; }

private:
    PanelEvent Handle(Bytes frame);
    PanelEvent Refuse(Bytes frame, std::string problem);
    void StartDownload();

    PanelOptions options_;
    // Framing of the byte stream.
    bool inFrame_ = false;
    std::size_t etxAt_ = 0;  // 0: no ETX yet (index 0 is always STX)
    Bytes partial_;
    // The download in progress.
    Bytes memory_;
    std::size_t end_ = 0;
    Bytes lastFrame_;
    int frameNumber_ = 0;
    int writing_ = 0;
    int accepted_ = 0;
    PanelStats stats_;
    // The last completed download.
    Bytes image_;
    PanelStats lastStats_;
};

}  // namespace kelvo
