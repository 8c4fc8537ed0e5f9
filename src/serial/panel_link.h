#pragma once
#include <functional>

#include "serial/panel_side.h"
#include "support/bytes.h"

namespace kelvo {

class CancelToken;
class CPtyPair;

enum class PanelLinkEnd { Stopped, HungUp, ImageDone };

struct PanelLinkCallbacks {
    std::function<void(const PanelEvent&)> event;  // each frame as soon as it is complete
    // Keeps a completed download before its closing frame is answered: false (the image could not
    // be stored) answers the closing frame with NAK.
    std::function<bool(const Bytes& image, const PanelStats& stats)> store;
    std::function<void(const Bytes& image, const PanelStats& stats)> image;  // each completed download
    std::function<void()> clientGone;  // a client left in the middle of a download
};

// Plays the panel on the master of `pty`: feeds what arrives to `side`, writes its replies (paced
// to the line when the side's options ask for it) and carries out a hang-up fault. A client that
// goes away in the middle of a download (cancelled, killed) is noticed when the line has been
// quiet for a moment: its download is dropped and the port released for the next. Returns when
// `stop` is cancelled, after a hang-up, or — with `once` — after the first completed download.
// Raises CSerialException when the pseudo-terminal fails. The callbacks run on this thread.
PanelLinkEnd RunPanelLink(CPtyPair& pty, CPanelSide& side, const CancelToken& stop, bool once,
                          const PanelLinkCallbacks& callbacks = {});

}  // namespace kelvo
