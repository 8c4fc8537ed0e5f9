#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "support/bytes.h"

namespace kelvo {

class CancelToken;

// Downloads a built image to the panel on `portPath`: a progress bar when `out` is a terminal,
// a plain progress line per tenth otherwise, then the outcome's text (on `out` for success, on
// `err` otherwise). Ctrl-C cancels: no further frame is sent and the port is released. Returns 0
// only when every frame was acknowledged; 2, 3 or 4 for those transfer results; 1 when no
// transfer took place (empty image, port not openable); 130 when cancelled.
int RunDownloadImage(const Bytes& image, const std::string& portPath, std::ostream& out, std::ostream& err,
                     CancelToken& cancel);

// Lists the serial ports a download can use, one "path<TAB>description" line each. Returns 0.
int RunPorts(std::ostream& out);

// While it lives, SIGINT (Ctrl-C) cancels `token` instead of ending the program; the handler that
// was there before comes back afterwards. One at a time.
class ScopedInterruptCancel {
public:
    explicit ScopedInterruptCancel(CancelToken& token);
    ~ScopedInterruptCancel();
    ScopedInterruptCancel(const ScopedInterruptCancel&) = delete;
    ScopedInterruptCancel& operator=(const ScopedInterruptCancel&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace kelvo
