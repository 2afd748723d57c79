/*
 * Opens a pseudo-terminal master and slave, both non-blocking, and moves bytes through the master
 * for a test. Set-up and write errors are thrown as runtime_error, while a master that is already
 * closed makes reads return empty and writes do nothing.
 */
#include "PtyPair.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace testing_support {

namespace {
// Applies to each wait for room and not to the whole write: it starts afresh whenever some bytes
// get through.
constexpr int write_limit_ms = 5000;

// The message takes its reason from errno, so a caller with a reason of its own sets errno first.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }
}  // namespace

PtyPair::PtyPair() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) fail("posix_openpt");
    // The slave cannot be opened until it has been granted and unlocked, so this comes before the
    // open below.
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) fail("grantpt/unlockpt");
    const char* name = ::ptsname(master_);
    if (!name) fail("ptsname");
    // ptsname returns a buffer that a later call may overwrite, hence the copy.
    slave_path_ = name;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    slave_ = ::open(slave_path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave_ < 0) fail("open " + slave_path_);
    termios tio{};
    ::tcgetattr(slave_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave_, TCSANOW, &tio);
}

PtyPair::~PtyPair() {
    hang_up();
    if (slave_ >= 0) ::close(slave_);
}

std::vector<std::uint8_t> PtyPair::read_master() {
    std::vector<std::uint8_t> bytes;
    if (master_ < 0) return bytes;
    std::uint8_t chunk[4096];
    for (;;) {
        const ssize_t n = ::read(master_, chunk, sizeof chunk);
        // An empty line (EAGAIN), an end of file and an error all end the read in the same way,
        // and what was gathered so far is returned.
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

void PtyPair::write_master(std::span<const std::uint8_t> bytes) {
    if (master_ < 0) return;
    std::size_t done = 0;
    // The kernel may take part of the data: of 100 bytes it may accept 60, and the next round
    // offers the other 40.
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EAGAIN && errno != EINTR) fail("write to pty master");
        if (n > 0) done += static_cast<std::size_t>(n);
        // A full line that nobody reads must fail the test, not hang it.
        pollfd p{master_, POLLOUT, 0};
        if (n < 0 && errno == EAGAIN && ::poll(&p, 1, write_limit_ms) == 0) {
            errno = ETIMEDOUT;
            fail("write to pty master");
        }
    }
}

namespace {
bool wait_readable(int fd, int timeout_ms) {
    if (fd < 0) return false;
    pollfd p{fd, POLLIN, 0};
    // A descriptor that reports a hang-up without pending bytes wakes poll but still gives false.
    return ::poll(&p, 1, timeout_ms) > 0 && (p.revents & POLLIN);
}
}  // namespace

bool PtyPair::wait_master_readable(int timeout_ms) const { return wait_readable(master_, timeout_ms); }

bool PtyPair::wait_slave_readable(int timeout_ms) const { return wait_readable(slave_, timeout_ms); }

void PtyPair::hang_up() {
    if (master_ >= 0) ::close(master_);
    // The -1 makes a second call, or the destructor after a hang-up, harmless, and is what
    // hung_up() tests.
    master_ = -1;
}

}  // namespace testing_support
