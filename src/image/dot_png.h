#pragma once
#include "image/dot_matrix.h"
#include "support/bytes.h"

namespace kelvo {

// The dots as a PNG file in memory, in the canvas's colours, each dot `scale` x `scale` pixels
// (1 to 16). Raises std::invalid_argument for another scale and std::runtime_error when the
// encoder fails.
Bytes EncodeDotsPng(const DotMatrix& dots, int scale);

}  // namespace kelvo
