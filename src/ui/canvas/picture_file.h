#pragma once
#include <optional>
#include <string>

#include "elements/do_vuza_pic.h"

namespace kelvo {
class Prompter;
}

namespace kelvo::ui {

// A bitmap file (.bmp, or anything else QImage reads, such as .png) read for the insert-picture
// command; a file that cannot be read or is larger than the panel is refused with the import's
// messages.
std::optional<MonoBitmap> LoadPictureFile(const std::string& path, CanvasSize panel, Prompter& prompter);

}  // namespace kelvo::ui
