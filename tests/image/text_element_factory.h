#pragma once
// Text elements for the image tests, made where the text element's header is the only element
// header seen.
#include <memory>
#include <string>

#include "elements/base.h"

namespace kelvo::image_test {

std::unique_ptr<CBase> MakeTextElement(std::string gbk, int x, int y, int protocol);

}  // namespace kelvo::image_test
