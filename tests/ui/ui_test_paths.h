// The tests' paths (fixtures/test_paths.h) as Qt strings, for pictures and programs of the Qt tests.
#pragma once
#include <QString>
#include <string_view>

#include "fixtures/test_paths.h"

namespace kelvo::ui_test {

inline QString QBinary(std::string_view relative) { return QString::fromStdString(test_paths::Binary(relative)); }
inline QString QSource(std::string_view relative) { return QString::fromStdString(test_paths::Source(relative)); }

}  // namespace kelvo::ui_test
