#pragma once
#include <memory>
#include <string_view>

#include "elements/base.h"

namespace kelvo {

// Creates an empty element of a stored class name, as the project reader needs; null when the
// name is not an element class.
std::unique_ptr<CBase> CreateElement(std::string_view className);

}  // namespace kelvo
