#pragma once
// A failed read, write or open on a serial port or socket. peer_gone() tells a hang-up (end of
// stream, reset, the other end of the line closed) from other failures, so links can treat it as
// a disconnect.
#include <stdexcept>
#include <string>

namespace platform {

class IoError : public std::runtime_error {
public:
    explicit IoError(const std::string& what, bool peer_gone = false) : std::runtime_error(what), peer_gone_(peer_gone) {}
    bool peer_gone() const { return peer_gone_; }

private:
    bool peer_gone_;
};

}  // namespace platform
