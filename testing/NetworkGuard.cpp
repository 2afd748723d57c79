/*
 * Stands in for four C library calls and counts the attempts it refuses in one process-wide
 * counter, which tests read and reset. Calls with a local address, or with none, are handed on to
 * the next definition of the same function in the process.
 */
#include "NetworkGuard.h"

#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>

namespace {

// Atomic because a client library may call in from its own threads.
std::atomic<int> attempts{0};

// A null address, as in sendto on an already connected socket, counts as local and passes.
bool reaches_the_network(const sockaddr* address) {
    return address && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
}

template <class F>
F real(const char* name) {
    // RTLD_NEXT searches the libraries loaded after this one, so the wrapper finds the function it
    // hides and not itself.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace testing_support {
int network_attempts() { return attempts.load(); }
void reset_network_attempts() { attempts.store(0); }
}  // namespace testing_support

extern "C" {

int connect(int socket, const sockaddr* address, socklen_t length) {
    if (reaches_the_network(address)) {
        ++attempts;
        errno = ENETUNREACH;
        return -1;
    }
    static const auto next = real<int (*)(int, const sockaddr*, socklen_t)>("connect");
    return next(socket, address, length);
}

ssize_t sendto(int socket, const void* data, size_t size, int flags, const sockaddr* address, socklen_t length) {
    if (reaches_the_network(address)) {
        ++attempts;
        errno = ENETUNREACH;
        return -1;
    }
    static const auto next = real<ssize_t (*)(int, const void*, size_t, int, const sockaddr*, socklen_t)>("sendto");
    return next(socket, data, size, flags, address, length);
}

ssize_t sendmsg(int socket, const msghdr* message, int flags) {
    if (message && reaches_the_network(static_cast<const sockaddr*>(message->msg_name))) {
        ++attempts;
        errno = ENETUNREACH;
        return -1;
    }
    static const auto next = real<ssize_t (*)(int, const msghdr*, int)>("sendmsg");
    return next(socket, message, flags);
}

// Refuses numeric addresses too, since the arguments are never looked at. The result is nulled so
// that a caller does not follow a stale pointer.
int getaddrinfo(const char*, const char*, const addrinfo*, addrinfo** result) {
    ++attempts;
    if (result) *result = nullptr;
    return EAI_FAIL;
}

}  // extern "C"
