#pragma once
#include <functional>

#include "serial/panel_side.h"
#include "support/bytes.h"

namespace kelvo {

class CancelToken;
class CPtyPair;

enum class PanelLinkEnd { Stopped, HungUp, ImageDone };

struct PanelLinkCallbacks {
    std::function<void(const PanelEvent&)> event;                            // each frame as soon as it is complete
    std::function<void(const Bytes& image, const PanelStats& stats)> image;  // each completed download
};

// Plays the panel on the master of `pty`: feeds what arrives to `side`, writes its replies (paced
// to the line when the side's options ask for it) and carries out a hang-up fault. Returns when
// `stop` is cancelled, after a hang-up, or — with `once` — after the first completed download.
// Raises CSerialException when the pseudo-terminal fails. The callbacks run on this thread.
PanelLinkEnd RunPanelLink(CPtyPair& pty, CPanelSide& side, const CancelToken& stop, bool once,
                          const PanelLinkCallbacks& callbacks = {});

}  // namespace kelvo
