/*
 * Carries one compile job from upload to checked image on a worker thread that starts with the
 * object. ThreadedWork sends the sketch and then calls fetch_image between pauses until an image
 * is in, the time is up or the destructor asks it to stop. The result reaches the main thread
 * through state_ alone: file_name_ is written before Done is stored and may be read only after
 * Done is seen. The static helpers check names and contents and need no object.
 */
#include "CloudCompile.h"

#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "link/HexText.h"
#include "platform/IoError.h"

namespace {

CloudCompile::State state_of(platform::FtpError::Kind kind) {
    switch (kind) {
        case platform::FtpError::Kind::Unreachable: return CloudCompile::State::Unreachable;
        case platform::FtpError::Kind::SignInRefused: return CloudCompile::State::SignInRefused;
        case platform::FtpError::Kind::NotTrusted: return CloudCompile::State::NotTrusted;
        case platform::FtpError::Kind::Refused: break;
    }
    return CloudCompile::State::Refused;
}

}  // namespace

// Refuses both kinds of slash on every platform: "a/b", "a\b" and ".." fail, "test.hex" passes.
bool CloudCompile::Is_Bare_File_Name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

platform::FtpClient::Account CloudCompile::Account_From_Settings() {
    return {engine::Settings::get_string(SERVER_SETTING), engine::Settings::get_string(USER_SETTING),
            engine::Settings::get_string(PASSWORD_SETTING), engine::Settings::get_string(CA_FILE_SETTING)};
}

std::string CloudCompile::New_Job() {
    std::random_device random;
    static constexpr char digits[] = "0123456789abcdef";
    std::string job;
    // Each digit uses four random bits, and 32 digits make up the 128.
    for (int i = 0; i < 32; ++i) job.push_back(digits[random() & 15]);
    return job;
}

bool CloudCompile::Is_Intel_Hex(const std::string& text) {
    std::istringstream lines(text);
    bool ended = false;
    for (std::string line; std::getline(lines, line);) {
        // getline splits at the line feed only, so files with carriage returns keep one at the end
        // of each line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // Once the end record is seen, a further line that is not empty makes the whole text
        // invalid.
        if (ended || line[0] != ':') return false;
        // Length, address (two bytes), type, data, checksum.
        const std::optional<std::vector<std::uint8_t>> record = HexText::to_bytes(std::string_view(line).substr(1));
        // Five bytes are fixed and the first gives the number of data bytes. In ":00000001FF" it
        // is 0, so 5 bytes are right; they add up to 0x100, whose low byte is zero, and type 01
        // ends the file.
        if (!record || record->size() < 5 || record->size() != 5u + (*record)[0]) return false;
        unsigned sum = 0;
        for (std::uint8_t b : *record) sum += b;
        if ((sum & 0xFF) != 0) return false;
        ended = (*record)[3] == 0x01;
    }
    // Still false for an empty text or one cut off before its end record.
    return ended;
}

// The thread uses the other members at once. Members are built in the order of their declaration,
// so worker_ must stay the last one declared.
CloudCompile::CloudCompile(platform::FtpClient::Account account, std::filesystem::path sketch, std::string job,
                           std::filesystem::path build_folder, std::chrono::seconds limit)
    : ftp_(std::move(account)), sketch_(std::move(sketch)), build_folder_(std::move(build_folder)), job_(std::move(job)),
      limit_(limit), worker_([this] { ThreadedWork(); }) {}

CloudCompile::~CloudCompile() {
    {
        // Setting the flag under the mutex keeps the worker from missing it between its test and
        // its wait. The join then has to finish before any member the worker uses is destroyed.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void CloudCompile::ThreadedWork() {
    // The limit counts from here, so the time of the upload is part of it.
    const auto until = std::chrono::steady_clock::now() + limit_;
    try {
        ftp_.upload(UPLOADED_FOLDER + sketch_.filename().string(), sketch_);
        for (;;) {
            if (fetch_image()) {
                std::error_code error;
                std::filesystem::remove(sketch_, error);
                state_.store(State::Done, std::memory_order_release);
                return;
            }
            std::unique_lock lock(mutex_);
            // Waits for the pause or for what is left of the limit, whichever is shorter, and
            // wakes early on a stop. A stop leaves state_ at Running, as nobody is left to read
            // it.
            if (wake_.wait_until(lock, std::min(until, std::chrono::steady_clock::now() + PAUSE), [this] { return stopping_; }))
                return;
            if (std::chrono::steady_clock::now() >= until) break;
        }
        engine::Log::warning("Cloud compile: no image of job " + job_ + " in time");
        state_.store(State::TimedOut, std::memory_order_release);
    } catch (const platform::FtpError& e) {
        engine::Log::warning(std::string("Cloud compile: ") + e.what());
        state_.store(state_of(e.kind()), std::memory_order_release);
    } catch (const platform::IoError& e) {
        engine::Log::warning(std::string("Cloud compile: ") + e.what());
        state_.store(State::Refused, std::memory_order_release);
    }
}

// Tries each listed name of this job in turn. A failed download or an invalid image only moves on
// to the next name, and the next poll looks again.
bool CloudCompile::fetch_image() {
    for (const std::string& name : ftp_.list_names(COMPILED_FOLDER)) {
        if (name.find("test_" + job_) == std::string::npos || !Is_Bare_File_Name(name)) continue;
        const std::filesystem::path local = build_folder_ / name;
        if (!ftp_.download(COMPILED_FOLDER + name, local)) continue;
        std::ifstream in(local, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!Is_Intel_Hex(text.str())) {
            engine::Log::warning("Cloud compile: " + name + " is no program image and was not taken");
            std::error_code error;
            // Removes just the local copy. The file on the server stays, so a later poll can fetch
            // it again.
            std::filesystem::remove(local, error);
            continue;
        }
        // Only a checked image leaves the server.
        ftp_.remove(COMPILED_FOLDER + name);
        file_name_ = name;
        return true;
    }
    return false;
}
