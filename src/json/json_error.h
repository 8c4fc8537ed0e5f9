#pragma once
#include <stdexcept>
#include <string>

namespace kelvo {

// A JSON project that cannot be taken: the message starts with the JSON path of the fault.
class JsonError : public std::runtime_error {
public:
    JsonError(const std::string& path, const std::string& what)
        : std::runtime_error(path.empty() ? what : path + ": " + what) {}
};

}  // namespace kelvo
