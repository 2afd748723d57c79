#pragma once
// A guard against network traffic in tests: linked as a shared library ahead of the C library, it
// takes the place of connect, sendto, sendmsg and getaddrinfo in the whole process (libcurl and
// asio included). Any attempt to reach an internet address, or to look a name up, is counted and
// refused; local (Unix) sockets pass.
namespace testing_support {

int network_attempts();
void reset_network_attempts();

}  // namespace testing_support
