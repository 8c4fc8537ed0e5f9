#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace kelvo {

// Raised when an operating-system call on a serial port fails; carries the errno taken at that
// call. what() reads "<context>: <system text>".
class CSerialException : public std::runtime_error {
public:
    CSerialException(int error, const std::string& context);

    int error() const noexcept { return error_; }
    // The system's text for error().
    std::string ErrorMessage() const;
    // Copies the system's text into `buffer` (truncated to `size`, always terminated) and returns
    // true; when the system knows no text for the code, empties the buffer and returns false.
    bool GetErrorMessage(char* buffer, std::size_t size) const;

private:
    int error_;
};

// Raises CSerialException for `error` in the context "<what> <path>".
[[noreturn]] void ThrowSerialError(int error, const std::string& what, const std::string& path);

// The system's text for an errno value ("Unknown error N" for codes it does not know).
std::string SystemErrorText(int error);

}  // namespace kelvo
