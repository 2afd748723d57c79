#pragma once
// A pseudo-terminal pair for serial-link tests: the program under test opens slave_path() as its
// serial port; the test's peer reads and writes the master side. The pair keeps a slave descriptor
// of its own, set raw, so nothing is echoed before the port under test configures the line and the
// master never sees a hang-up while the port is closed and reopened.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace testing_support {

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    const std::string& slave_path() const { return slave_path_; }

    // Everything the port under test has written so far (non-blocking).
    std::vector<std::uint8_t> read_master();
    void write_master(std::span<const std::uint8_t> bytes);
    // Waits, at most timeout_ms, until bytes are waiting on that side (the kernel hands pty
    // bytes over asynchronously); false on time-out.
    bool wait_master_readable(int timeout_ms) const;
    bool wait_slave_readable(int timeout_ms) const;
    // Closes the master side: the port under test sees the line hang up.
    void hang_up();
    bool hung_up() const { return master_ < 0; }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slave_path_;
};

}  // namespace testing_support
