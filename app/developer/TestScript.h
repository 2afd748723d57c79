#pragma once
// The cloud compile's upload test: when it starts it writes a small sketch "test_<n>.ino" into
// the data folder's "build" and uploads it, on a worker thread, to "/Arduino/Uploaded/" on the
// cloud compile's file server (FTP over TLS, the account from the cloud compile's settings, none
// built in). Without a server set it does nothing. The outcome is only logged.
#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/core/Component.h"

class TestScript : public engine::Component {
public:
    void on_startup() override;
    void on_destroy() override;

    std::atomic<bool> _threadRunning{false};
    std::filesystem::path buildPath;
    int randomNum = 0;

private:
    std::thread _thread;
};
