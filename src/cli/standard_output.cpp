/*
 * Implements a streambuf over descriptor 1 with a fixed buffer. Writes are retried after EINTR and
 * continued after partial writes. The first failing errno is kept, and once it is set every later
 * write fails at once. A block at least as large as the buffer skips it: what is already buffered
 * is drained first, then the block goes out directly.
 */
#include "cli/standard_output.h"

#include <unistd.h>

#include <cerrno>

namespace kelvo::cli {

bool StandardOutputBuffer::WriteOut(const char* data, std::size_t count) {
    // Loops over partial writes; once error_ is set, nothing more reaches the descriptor.
    while (count > 0 && error_ == 0) {
        const ssize_t n = ::write(STDOUT_FILENO, data, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            break;
        }
        data += n;
        count -= static_cast<std::size_t>(n);
    }
    return error_ == 0;
}

bool StandardOutputBuffer::Drain() {
    // Writes everything between pbase and pptr, which is the whole buffered text.
    const bool ok = WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_, buffer_ + sizeof buffer_);  // after a failure the rest is dropped, as the error is kept
    return ok;
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // eof asks only for the drain, and not_eof reports that it succeeded.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    // After a drain the buffer is empty, so the character always has room.
    pbump(1);
    return c;
}

int StandardOutputBuffer::sync() { return Drain() ? 0 : -1; }

std::streamsize StandardOutputBuffer::xsputn(const char* data, std::streamsize count) {
    // Large blocks (an image, a JSON form) go out directly.
    if (count >= static_cast<std::streamsize>(sizeof buffer_)) {
        // Returning 0 tells the stream that nothing was written, which sets its error state.
        if (!Drain() || !WriteOut(data, static_cast<std::size_t>(count))) return 0;
        return count;
    }
    return std::streambuf::xsputn(data, count);
}

}  // namespace kelvo::cli
