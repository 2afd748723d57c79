#include "EsptoolFlash.h"

#include "engine/core/Paths.h"

namespace fs = std::filesystem;

namespace esptool_flash {

fs::path Work_Folder() { return engine::Paths::temporary() / "MAZET" / "LWXFirmware"; }

bool Fresh_Work_Folder() {
    std::error_code error;
    fs::remove_all(Work_Folder(), error);
    fs::create_directories(Work_Folder(), error);
    if (error) return false;
    fs::permissions(Work_Folder(), fs::perms::owner_all, error);
    return !error;
}

void DeleteDirectory() {
    std::error_code error;
    fs::remove_all(Work_Folder(), error);
}

std::vector<std::string> Arguments(const std::string& port, const fs::path& folder) {
    std::vector<std::string> arguments{"--chip",   "esp32", "--port",       port,  "--baud",       "115200",
                                       "--before", "default_reset", "--after", "hard_reset", "write_flash", "-z",
                                       "--flash_mode", "dio", "--flash_freq", "40m", "--flash_size", "detect"};
    for (const Image& image : kLayout) {
        arguments.emplace_back(image.offset);
        arguments.push_back((folder / image.file).string());
    }
    return arguments;
}

std::optional<std::string> image_problem(const std::string& name, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return name + " is empty";
    if ((name == "bootloader_dio_40m.bin" || name == "firmware.bin") && bytes[0] != 0xE9)
        return name + " is no ESP32 image";
    if (name == "partitions.bin" && (bytes.size() < 2 || bytes[0] != 0xAA || bytes[1] != 0x50))
        return name + " is no partition table";
    return std::nullopt;
}

std::optional<int> progress_of(const std::string& line) {
    if (line.find('%') == std::string::npos) return std::nullopt;
    const std::size_t open = line.find('(');
    if (open == std::string::npos) return std::nullopt;
    const std::size_t next = line.find('(', open + 1);
    std::string digits;
    for (const char c : line.substr(open + 1, next == std::string::npos ? std::string::npos : next - open - 1))
        if (c != '%' && c != ')' && c != ' ') digits += c;
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(digits);
}

void Progress::on_line(const std::string& line) {
    const std::optional<int> value = progress_of(line);
    if (!value) return;
    // Any value after a whole image is the next image.
    if (percentage == 100) images_done = std::min(images_done + 1, static_cast<int>(kLayout.size()) - 1);
    percentage = std::min(*value, 100);
    if (percentage <= 9) {
        updateRunning = percentageChanged = true;
    } else if (updateRunning) {
        percentageChanged = true;
        if (percentage == 100) updateFinished = true;
    }
}

int Progress::overall() const {
    return updateRunning ? (images_done * 100 + percentage) / static_cast<int>(kLayout.size()) : 0;
}

}  // namespace esptool_flash
