/*
 * Sets up the folders for programs at start-up and fills the one for examples from the program's
 * assets. prepare makes the folders first, then counts the files and calls Copy_Preloaded when too
 * few are there. Errors travel as exceptions up to prepare, which logs them.
 */
#include "files/ProgramFolders.h"

#include <array>
#include <exception>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "files/ProgramFileIO.h"

namespace program_folders {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgramsFolder = "MAZET Programs";
// Four programs of the Sarvento board in block mode, hence its extension.
constexpr std::array<std::string_view, 4> kExamples{"Blink", "Traffic Light", "Drive", "Rainbow"};
constexpr std::string_view kExampleExtension = ".qvtd";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Counts the regular files directly in the folder, not those in subfolders. It throws when the
// folder cannot be read, so the folder has to be made first.
std::size_t files_in(const fs::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) ++count;
    return count;
}

}  // namespace

fs::path documents_programs() { return engine::Paths::documents() / kProgramsFolder; }
fs::path persistent_programs() { return engine::Paths::persistent_data() / kProgramsFolder; }
fs::path preloaded_programs() { return documents_programs() / "Preloaded Programs"; }

void Copy_Preloaded(const fs::path& folder) {
    fs::create_directories(folder);
    for (std::string_view example : kExamples) {
        const std::string name = std::string(example) + std::string(kExampleExtension);
        const fs::path source = engine::Paths::streaming_assets() / "Preloaded" / name;
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            engine::Log::error("The example program " + source.string() + " is missing; the examples after it are not copied");
            return;
        }
        std::ostringstream read;
        read << in.rdbuf();
        // Written as plain UTF-8, without a byte-order mark.
        std::string text = read.str();
        if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
        // replace_file answers with a reason instead of throwing; the throw hands that reason to
        // the catch in prepare and ends the copying.
        if (auto why = program_files::replace_file(folder / name, text))
            throw fs::filesystem_error(*why, folder / name, std::make_error_code(std::errc::io_error));
    }
}

// All steps share one try, so the first that throws skips those after it.
void prepare() {
    try {
        fs::create_directories(documents_programs());
        fs::create_directories(persistent_programs());
        fs::create_directories(preloaded_programs());
        // Three files or fewer mean that at least one of the four examples is gone. All four are
        // then written again, which also resets an example that was changed.
        if (files_in(preloaded_programs()) <= 3) Copy_Preloaded(preloaded_programs());
    } catch (const std::exception& error) {
        engine::Log::error(std::string("The program folders could not be prepared: ") + error.what());
    }
}

void Delete_Tolvar_Path_at_StreamingAssets() {
    const fs::path folder = engine::Paths::streaming_assets() / kProgramsFolder;
    std::error_code error;
    // A folder that is not there is the normal case and ends here without a log entry.
    if (!fs::is_directory(folder, error)) return;
    fs::remove_all(folder, error);
    if (error) engine::Log::warning("Could not remove " + folder.string() + ": " + error.message());
}

}  // namespace program_folders
