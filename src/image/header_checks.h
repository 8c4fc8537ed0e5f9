#pragma once
#include <string>
#include <vector>

#include "image/image_header.h"

namespace kelvo {

// The header's serial settings that lie outside the lists of the header's protocol, one line each
// (English): such an image would have the panel talk to the PLC at a speed or in a frame that
// the protocol does not use.
std::vector<std::string> FindHeaderCommProblems(const ImageHeader& header);

}  // namespace kelvo
