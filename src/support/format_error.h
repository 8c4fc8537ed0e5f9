#pragma once
#include <stdexcept>
#include <string>

namespace kelvo {

// Raised by every reader of outside bytes when the input does not have the expected form.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace kelvo
