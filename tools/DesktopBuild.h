#pragma once
// The desktop build of the program for a controller board: the generated sketch is written into
// the user's documents, compiled into a HEX image by the Arduino builder and handed to the
// connected USB link, which uploads it. The builder runs as a child process; its watcher thread
// collects its output, and the main thread looks once a frame, so the window stays responsive
// and shows the builder's progress. A failed build shows the builder's errors, naming the block
// whose line failed, and uploads nothing. It also writes the Arduino-mode sketch into a dated
// folder of its own and opens that folder for the user.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/Process.h"


class DesktopBuild : public engine::Component {
public:
    static DesktopBuild* Instance;

    // Outcome of the last build: it is over (or was not needed), it failed, and why.
    bool compiled = false;
    bool compiling_error = false;
    std::string compiling_error_msg;

    static constexpr const char* kSketchName = "sketch_usbTest";
    static constexpr std::size_t kMaxErrorLines = 12;

    // Build entry of the USB upload (fromWhere names the caller; it changes nothing). Checks the
    // program, writes the sketch and the build script, then compiles and hands over. Refused while
    // a build runs.
    void Compile_Code(const std::string& fromWhere);
    // Build entry of the Wi-Fi upload: pauses the Wi-Fi link's readings first, whichever link
    // then takes the program, and builds for the board the Wi-Fi boards carry.
    void Compile_Code_WIFI();
    // Writes the build script for the sketch at inofilepath and starts the compile.
    void Create_Arduino_Bat_File_Compile(const std::string& inoName, const std::filesystem::path& inofilepath,
                                         const std::filesystem::path& inoFolderPath);
    // Writes the Arduino-mode sketch into a new dated folder and opens that folder.
    void Open_Code_In_Arduino();
    // Shows a folder (or the folder holding a file) in the system's file browser.
    void OpenInMacFileBrowser(const std::filesystem::path& path);
    // The folder of the last dated sketch, empty before the first.
    const std::filesystem::path& Dated_Sketch_Folder() const { return dated_folder_; }

    bool Building() const { return building_; }
    // The builder's progress in the running build, 0 to 100.
    float Progress() const { return progress_; }

    static std::filesystem::path Sketch_File();
    static std::filesystem::path Build_Folder();
    static std::filesystem::path Image_File();
    static std::filesystem::path Script_File();
    static std::filesystem::path Libraries_Folder();

    ~DesktopBuild() override;
    void on_startup() override;
    void on_frame() override;
    void on_destroy() override;

private:
    // Applies the gate of the board's revision and mode, then runs the builder with arguments.
    engine::Routine runCommand_Compile_OSX(std::vector<std::string> arguments);
    // Waits for the build's end, then shows its error or hands the image to the link it was built for.
    engine::Routine Close_Panel1();
    void start_builder(const std::vector<std::string>& arguments);
    void poll_builder();
    void builder_ended(int status);
    void fail(const std::string& text);
    void show_error(const std::string& text);
    void show_compiling_panel(bool visible);

    std::unique_ptr<platform::Process> builder_;
    std::vector<platform::Process::Line> builder_lines_;
    // File browsers being started: kept until they have handed over and ended.
    std::vector<std::unique_ptr<platform::Process>> openers_;
    bool building_ = false;
    float progress_ = 0;
    std::filesystem::path dated_folder_;
    // The build asked for next came from the Wi-Fi entry.
    bool wifi_build_ = false;
    // The link whose board the build under way is for (its frame address): the program goes there.
    std::uint8_t link_address_ = 0;
};
