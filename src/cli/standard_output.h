#pragma once
#include <cstddef>
#include <streambuf>

namespace kelvo::cli {

// Standard output as the commands write it: a buffer in front of descriptor 1 that keeps the
// system's reason for the first failed write, so that a full disk or a closed pipe is reported
// as what it is.
class StandardOutputBuffer : public std::streambuf {
public:
    StandardOutputBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }
    // The errno of the first failed write, or 0.
    int error() const noexcept { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;

private:
    bool WriteOut(const char* data, std::size_t count);
    bool Drain();

    char buffer_[65536];
    int error_ = 0;
};

}  // namespace kelvo::cli
