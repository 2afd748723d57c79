#pragma once
// The cloud compile of a sketch, for a board reached over Bluetooth: on a worker thread the sketch
// goes up to the compiler's file server over FTP with TLS, then the server's "Compiled" folder is
// listed once a second until an image of this job appears; it is fetched, checked to be an Intel
// HEX image, and only then deleted on the server. The job's number is 128 random bits, so no
// one else's file can pass for ours; a name is only ever taken as a bare file name. The main
// thread polls state(), which is written last, with release ordering.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/FtpClient.h"

class CloudCompile {
public:
    // The compiler's file server and its account; none has a value until the user sets it.
    static constexpr const char* SERVER_SETTING = "cloud_compile_server";
    static constexpr const char* USER_SETTING = "cloud_compile_user";
    static constexpr const char* PASSWORD_SETTING = "cloud_compile_password";
    static constexpr const char* CA_FILE_SETTING = "cloud_compile_ca_file";
    static constexpr const char* UPLOADED_FOLDER = "/Arduino/Uploaded/";
    static constexpr const char* COMPILED_FOLDER = "/Arduino/Compiled/";
    static constexpr std::chrono::seconds PAUSE{1};
    static constexpr std::chrono::seconds TIME_LIMIT{120};

    // How it ended: the image is in, or what kept it from coming (the server's address, the
    // account, the server's certificate, the server refusing the files, no image in time).
    enum class State { Running, Done, Unreachable, SignInRefused, NotTrusted, Refused, TimedOut };

    // The account from the settings; an empty server means the cloud compile is not set up.
    static platform::FtpClient::Account Account_From_Settings();
    // 32 hexadecimal digits of the system's randomness.
    static std::string New_Job();
    // Whether text is an Intel HEX image: records of ":" and hexadecimal digits whose checksums
    // hold, ending with the end-of-file record.
    static bool Is_Intel_Hex(const std::string& text);
    // A name from outside is used only as a file in a known folder: no folder part, no "..".
    static bool Is_Bare_File_Name(const std::string& name);

    // Starts at once: sketch is the local file, uploaded under its own name; the image lands in
    // build_folder.
    CloudCompile(platform::FtpClient::Account account, std::filesystem::path sketch, std::string job,
                 std::filesystem::path build_folder, std::chrono::seconds limit = TIME_LIMIT);
    // Stops polling and waits for the worker's current step.
    ~CloudCompile();
    CloudCompile(const CloudCompile&) = delete;
    CloudCompile& operator=(const CloudCompile&) = delete;

    State state() const { return state_.load(std::memory_order_acquire); }
    // The image's file name in the build folder, once Done.
    const std::string& fileNameHEX() const { return file_name_; }

private:
    void ThreadedWork();
    // True when a checked image of this job was fetched.
    bool fetch_image();

    platform::FtpClient ftp_;
    std::filesystem::path sketch_, build_folder_;
    std::string job_;
    std::chrono::seconds limit_;
    std::string file_name_;
    std::atomic<State> state_{State::Running};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread worker_;
};
