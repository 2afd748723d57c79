// The cloud test backend for trying the account and cloud panels by hand: prints its base address
// (for the setting "base_url") and serves until it is ended. One account: pupil@example.org with
// the password "password1".
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "CloudTestBackend.h"

int main() {
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    testing_support::CloudTestBackend backend;
    backend.add_account("pupil@example.org", "Pupil", "password1");
    std::printf("%s\n", backend.base_url().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop_signals, &signal);
    return 0;
}
