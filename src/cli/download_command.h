#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/port_download.h"
#include "support/bytes.h"

namespace kelvo {

class CancelToken;

// How a download on the command line ended.
struct DownloadCommandResult {
    // 0 only when every frame, the closing one included, was acknowledged; 2, 3, 4 or 7 for those
    // transfer results; 1 when no transfer took place (empty image, port not openable); 128 plus
    // the signal's number when Ctrl-C, SIGTERM or SIGHUP cancelled it.
    int exitCode = 0;
    std::string failure;                    // one line saying why, when exitCode is not 0
    std::vector<PortDownloadResult> ports;  // one per port, in the order given
};

// Downloads a built image to the panel on `portPath`: a progress bar when `out` is a terminal,
// a plain progress line per tenth otherwise, then the completion message on `out`. Ctrl-C,
// SIGTERM and SIGHUP cancel: no further frame is sent and the port is released.
DownloadCommandResult RunDownloadImage(const Bytes& image, const std::string& portPath, std::ostream& out,
                                       CancelToken& cancel);

// The same image to every port at once, each download on a thread of its own and with every rule
// of a single one (exclusive open, closing frame, cancel). Several ports: a progress line per port,
// then a table of port, time and result. The exit code is 0 when every port succeeded, otherwise
// that of the first failed port in the order given; `failure` names every failed port.
DownloadCommandResult RunDownloadImage(const Bytes& image, const std::vector<std::string>& portPaths, std::ostream& out,
                                       CancelToken& cancel);

// Lists the serial ports a download can use, one "path<TAB>description" line each. Returns 0.
int RunPorts(std::ostream& out);

// While it lives, SIGINT (Ctrl-C), SIGTERM and SIGHUP cancel `token` instead of ending the
// program, and SIGPIPE is ignored (a failed write is reported), so the port is always released;
// the handlers that were there before come back afterwards. One at a time.
class ScopedInterruptCancel {
public:
    explicit ScopedInterruptCancel(CancelToken& token);
    ~ScopedInterruptCancel();
    // The signal that cancelled the token, or 0.
    static int ReceivedSignal() noexcept;
    ScopedInterruptCancel(const ScopedInterruptCancel&) = delete;
    ScopedInterruptCancel& operator=(const ScopedInterruptCancel&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace kelvo
