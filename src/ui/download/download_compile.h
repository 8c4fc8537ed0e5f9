#pragma once
#include "image/image_builder.h"

namespace kelvo::ui {

class CDorvaDoc;

// Compiles the document's project for a download. The build leaves the project alone; what it
// corrected (register limits, initial and screen-saver screens) is written back as one undo
// step, which marks the project modified.
ImageBuildResult CompileForDownload(CDorvaDoc& doc, const ImageBuildInputs& inputs, Prompter& prompter);

}  // namespace kelvo::ui
