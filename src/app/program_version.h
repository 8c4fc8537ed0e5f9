#pragma once
#include <string_view>

namespace kelvo {

// The version of the programs, from the build's project version (what --version prints).
std::string_view ProgramVersion();

}  // namespace kelvo
