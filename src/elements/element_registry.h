#pragma once
#include <memory>
#include <string_view>

#include "elements/base.h"

namespace kelvo {

// Creates an element of a stored class name with the defaults of `protocol`, as the project
// reader and the JSON form need; null when the name is not an element class.
std::unique_ptr<CBase> CreateElement(std::string_view className, int protocol);

}  // namespace kelvo
