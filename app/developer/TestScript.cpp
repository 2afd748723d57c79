/*
 * Prepares the folders and a small sketch on the calling thread, then leaves the slow upload to a
 * worker. _threadRunning is raised before the worker starts and lowered as its last act, and
 * on_destroy waits for it.
 */
#include "TestScript.h"

#include <fstream>
#include <random>
#include <string>

#include "bluetooth/CloudCompile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/FtpClient.h"
#include "platform/IoError.h"

void TestScript::on_startup() {
    const std::filesystem::path data = engine::Paths::persistent_data();
    std::error_code error;
    std::filesystem::create_directories(data / "build", error);
    std::filesystem::create_directories(data / "tmp", error);
    buildPath = data / "build";
    platform::FtpClient::Account account = CloudCompile::Account_From_Settings();
    if (account.server.empty()) {
        engine::Log::info("No cloud compile server is set: the upload test does nothing");
        return;
    }
    std::random_device random;
    randomNum = std::uniform_int_distribution<int>(1, 999998)(random);
    const std::string name = "test_" + std::to_string(randomNum) + ".ino";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // worker reads it.
    std::ofstream(buildPath / name) << "// The cloud compile's upload test.\n";
    _threadRunning = true;
    // The worker owns copies of the client, path and name; it uses this only for the flag.
    _thread = std::thread([this, ftp = platform::FtpClient(std::move(account)), local = buildPath / name, name] {
        try {
            ftp.upload("/Arduino/Uploaded/" + name, local);
            engine::Log::info("The upload test sent " + name);
        } catch (const platform::IoError& e) {
            engine::Log::warning(std::string("The upload test failed: ") + e.what());
        }
        _threadRunning = false;
    });
}

void TestScript::on_destroy() {
    // Joining keeps the component alive until the worker is done with it; without a server no
    // thread was started and joinable() is false.
    if (_thread.joinable()) _thread.join();
}
