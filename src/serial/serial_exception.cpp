#include "serial/serial_exception.h"

#include <algorithm>
#include <cstring>

namespace kelvo {

std::string SystemErrorText(int error) {
    char buffer[256];
    // GNU strerror_r: returns the text, which may or may not live in `buffer`.
    return ::strerror_r(error, buffer, sizeof buffer);
}

void ThrowSerialError(int error, const std::string& what, const std::string& path) {
    throw CSerialException(error, what + " " + path);
}

CSerialException::CSerialException(int error, const std::string& context)
    : std::runtime_error(context + ": " + SystemErrorText(error)), error_(error) {}

std::string CSerialException::ErrorMessage() const { return SystemErrorText(error_); }

bool CSerialException::GetErrorMessage(char* buffer, std::size_t size) const {
    if (buffer == nullptr || size == 0) return false;
    buffer[0] = '\0';
    // glibc answers unknown codes with this prefix instead of failing.
    std::string text = ErrorMessage();
    if (text.rfind("Unknown error", 0) == 0) return false;
    std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return true;
}

}  // namespace kelvo
