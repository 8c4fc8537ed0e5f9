#pragma once
#include <string>

namespace kelvo {

// A pseudo-terminal pair in raw mode: whoever plays the panel reads and writes the master, the
// editor opens slavePath() like any serial port. The pair keeps a descriptor of the slave open
// itself, so the master neither reports a hang-up nor fails while no editor has the port open.
class CPtyPair {
public:
    CPtyPair();  // raises CSerialException when the system cannot make one
    ~CPtyPair();
    CPtyPair(const CPtyPair&) = delete;
    CPtyPair& operator=(const CPtyPair&) = delete;

    int master() const noexcept { return master_; }  // non-blocking
    int slave() const noexcept { return slave_; }    // for inspecting the line settings only
    const std::string& slavePath() const noexcept { return slavePath_; }
    bool IsOpen() const noexcept { return master_ >= 0; }

    // Closes both ends held here: the editor's side sees a vanished device.
    void HangUp() noexcept;

    // True when no program holds the port (its lock is free). Then an exclusive mode left set by a
    // client that died without closing the port is cleared, so the next client, also one without
    // privileges, can open it.
    bool ReleaseIfUnused() noexcept;

    // Bytes written to the master that no client has read from the port yet; 0 when unknown.
    int UnreadByClient() const noexcept;

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

}  // namespace kelvo
