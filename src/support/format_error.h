#pragma once
#include <stdexcept>
#include <string>

#include "support/failure.h"

namespace kelvo {

// Raised by every reader of outside bytes when the input does not have the expected form. Most
// carry the generic DataDamaged; the reader that catches it names the file or the clipboard.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what, Failure failure = {})
        : std::runtime_error(what), failure_(std::move(failure)) {}
    const Failure& failure() const { return failure_; }
    bool generic() const { return failure_.id == MessageId::DataDamaged; }

private:
    Failure failure_;
};

}  // namespace kelvo
