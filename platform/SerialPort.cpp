/*
 * Opens a terminal device in raw mode and moves bytes through a non-blocking descriptor, turning
 * failures into IoError. open() first claims the device number in a set shared by the whole
 * program, then configures the descriptor and stores it; close() undoes both. mutex_ guards one
 * object's descriptor, held_mutex the shared set, and where both are needed mutex_ is taken first.
 */
#include "SerialPort.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "IoError.h"

namespace platform {

namespace {

// termios takes speed constants, not plain numbers, so a rate outside this table is refused.
// open() asks before it claims or touches the device.
speed_t speed_of(int baud) {
    switch (baud) {
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        case 230400: return B230400;
        case 460800: return B460800;
        case 921600: return B921600;
        default: throw IoError("Unsupported baud rate " + std::to_string(baud));
    }
}

// Reads errno, so callers build the message before closing or releasing anything, which could
// overwrite it.
std::string failure(const std::string& what, const std::string& device) {
    return what + " " + device + ": " + std::strerror(errno);
}

// The devices held open, by device number, so that two names of one device count as one.
std::mutex held_mutex;
// Call with held_mutex locked; the set itself has no protection.
std::set<unsigned long long>& held_devices() {
    static std::set<unsigned long long> devices;
    return devices;
}

// The device number behind a name; 0 for anything that is no character device.
unsigned long long device_number(const std::string& device) {
    struct stat info {};
    // stat follows symbolic links, so a link and the node it points to yield the same number.
    if (::stat(device.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) return 0;
    return static_cast<unsigned long long>(info.st_rdev);
}

}  // namespace

SerialPort::~SerialPort() { close(); }

void SerialPort::open(const std::string& device, int baud) {
    std::lock_guard lock(mutex_);
    if (fd_ >= 0) throw IoError("Serial port already open: " + device_);
    const speed_t speed = speed_of(baud);
    // Decided before the device is opened: opening alone can reset a board.
    const unsigned long long number = device_number(device);
    std::unique_lock hold(held_mutex);
    // insert() checks and claims in one step under the lock, so two threads cannot both win.
    // Number 0 is not tracked, and the open below reports what is wrong with such a name.
    if (number != 0 && !held_devices().insert(number).second) throw IoError("Serial port held by another link: " + device);
    // Unlocked before the open, and because release() locks the same non-recursive mutex again.
    hold.unlock();
    // Gives the claim back on each failure path below; erasing 0 does nothing, as 0 is never
    // inserted.
    auto release = [number] {
        std::lock_guard lock(held_mutex);
        held_devices().erase(number);
    };
    // O_NONBLOCK stays on after the open, and read_some() and write() rely on it. O_CLOEXEC keeps
    // the descriptor out of programs started by this one.
    const int fd = ::open(device.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const std::string message = failure("Cannot open", device);
        release();
        throw IoError(message);
    }
    termios tio{};
    // Doubles as the test for a terminal: other character devices fail here.
    if (::tcgetattr(fd, &tio) != 0) {
        const std::string message = failure("Not a serial port", device);
        ::close(fd);
        release();
        throw IoError(message);
    }
    ::cfmakeraw(&tio);
    // The size bits form one field, so CSIZE is cleared before CS8 is set. Without CRTSCTS, output
    // does not wait for the CTS line.
    tio.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS | CSIZE);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    // With VMIN 0 an empty read returns 0 like an end of file; with 1 and O_NONBLOCK it reports
    // "nothing yet" (EAGAIN), so 0 can mean a hang-up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        const std::string message = failure("Cannot configure", device);
        ::close(fd);
        release();
        throw IoError(message);
    }
    // Stored only once every step has worked, so a failed open leaves the object closed and ready
    // for another try.
    fd_ = fd;
    device_ = device;
    held_device_ = number;
}

void SerialPort::close() {
    std::lock_guard lock(mutex_);
    // The descriptor is closed before the claim is dropped, so no other object can open the device
    // while this one still has it. A second call finds nothing to do.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (held_device_ != 0) {
        std::lock_guard hold(held_mutex);
        held_devices().erase(held_device_);
        held_device_ = 0;
    }
}

void SerialPort::drop_dtr_and_rts() {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) return;
    const int lines = TIOCM_DTR | TIOCM_RTS;
    // Pseudo-terminals have no modem lines and refuse the request; nothing depends on it there.
    (void)::ioctl(fd_, TIOCMBIC, &lines);
}

bool SerialPort::is_open() const {
    std::lock_guard lock(mutex_);
    return fd_ >= 0;
}

std::size_t SerialPort::read_some(std::span<std::uint8_t> into) {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) throw IoError("Serial port is not open");
    // A read of no bytes would return 0, which is taken for a hang-up further down.
    if (into.empty()) return 0;
    const ssize_t n = ::read(fd_, into.data(), into.size());
    if (n > 0) return static_cast<std::size_t>(n);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
    // A hung-up line reads as EIO (pseudo-terminals) or as an end of file.
    if (n == 0 || errno == EIO || errno == ENXIO || errno == ENODEV)
        throw IoError("Serial line hung up: " + device_, true);
    throw IoError(failure("Cannot read", device_));
}

// The lock is held until the last byte is accepted, so frames from two threads do not mix; reads
// and close() wait meanwhile.
void SerialPort::write(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) throw IoError("Serial port is not open");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            // If 60 of 100 bytes are taken, the next round offers the remaining 40 from offset 60.
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd_, POLLOUT, 0};
            // The time-out starts afresh at each wait, so a slow line that keeps accepting bytes
            // may take longer in total.
            const int ready = ::poll(&p, 1, WRITE_TIMEOUT_MS);
            if (ready == 0) throw IoError("Write timed out: " + device_);
            // An interrupted poll leaves revents at 0 and falls through to another attempt.
            if (ready < 0 && errno != EINTR) throw IoError(failure("Cannot write", device_));
            if (p.revents & (POLLHUP | POLLERR)) throw IoError("Serial line hung up: " + device_, true);
            continue;
        }
        if (errno == EIO || errno == ENXIO || errno == ENODEV) throw IoError("Serial line hung up: " + device_, true);
        throw IoError(failure("Cannot write", device_));
    }
}

}  // namespace platform
