// The cloud test backend for trying the account and cloud panels by hand: prints its base address
// (for the setting "base_url") and serves until it is ended. One account: pupil@example.org with
// the password "password1". Refusals come with a 4xx status; with "--refusals-with-200" they come
// with 200, the refusal in the body alone, as some backends send them.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "CloudTestBackend.h"

int main(int argc, char** argv) {
    using Refusals = testing_support::CloudTestBackend::Refusals;
    Refusals refusals = Refusals::With4xx;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--refusals-with-200") == 0) {
            refusals = Refusals::With200;
            continue;
        }
        std::fprintf(stderr, "usage: %s [--refusals-with-200]\n", argv[0]);
        return 2;
    }
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    testing_support::CloudTestBackend backend(refusals);
    backend.add_account("pupil@example.org", "Pupil", "password1");
    std::printf("%s\n", backend.base_url().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop_signals, &signal);
    return 0;
}
