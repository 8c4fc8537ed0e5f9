#pragma once
#include "elements/do_vuza_pic.h"
#include "project/old_import_record.h"

namespace kelvo {

// Turns the bitmap file that an old picture record embeds (uncompressed, 1, 4, 8, 24 or 32 bits
// per pixel, bottom-up or top-down) into a picture's 1-bit image by the editor's own brightness
// rule. The rows are found through the file header's pixel offset, not by assuming they follow
// the colour table, and every part is checked against `bitmap`: a damaged or unsupported bitmap
// is a FormatError.
MonoBitmap DecodeOldBitmap(const OldRecord& bitmap);

}  // namespace kelvo
