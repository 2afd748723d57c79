#pragma once
// What the ESP32 flashers share (the robot's, the ESP32 controller's and the repair utility):
// the outside tool esptool, run from an argument vector with the fixed flash layout of four images
// in a per-user work folder, the checks a downloaded image passes before it is flashed, and the
// reading of the tool's progress lines. esptool prints a progress line or more for each image in
// turn (a small image may get a single "(100 %)"), so the share shown runs across all four. The
// flash is running from the first value of 9 or less and reaches its end at a 100 while running;
// a run is over only when the tool has exited, and it succeeded only with status 0 after that.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace esptool_flash {

inline constexpr const char* kToolSetting = "esptool_path";
inline constexpr const char* kToolName = "esptool";
// A tool that prints nothing for this long (frame time) is ended.
inline constexpr double kSilenceLimit = 60;

struct Image {
    const char* offset;
    const char* file;
};
inline constexpr std::array<Image, 4> kLayout{{{"0x1000", "bootloader_dio_40m.bin"},
                                               {"0x8000", "partitions.bin"},
                                               {"0xe000", "boot_app0.bin"},
                                               {"0x10000", "firmware.bin"}}};

// The per-user folder the images are kept in while they are flashed (owner only).
std::filesystem::path Work_Folder();
// Removes the work folder and makes it again, empty; false when that failed.
bool Fresh_Work_Folder();
void DeleteDirectory();

std::vector<std::string> Arguments(const std::string& port, const std::filesystem::path& folder);

// Nothing when a downloaded image of that name looks like one; otherwise what is wrong.
std::optional<std::string> image_problem(const std::string& name, std::span<const std::uint8_t> bytes);

// The number in the first parentheses of a line with "%" ("Writing at 0x1000... (3 %)" gives 3).
std::optional<int> progress_of(const std::string& line);

// The progress of one run, fed with the tool's standard-output lines.
struct Progress {
    int percentage = 0;  // the last number read, of the image being written
    bool updateRunning = false;
    bool percentageChanged = false;
    bool updateFinished = false;
    // Images written whole before the one being written: each 100 followed by another value.
    int images_done = 0;

    void on_line(const std::string& line);
    // 0 to 100 across the four images.
    int overall() const;
};

}  // namespace esptool_flash
