#include "ScriptFiles.h"

#include <fstream>
#include <system_error>

#include "engine/core/Paths.h"

namespace codegen {
namespace fs = std::filesystem;

namespace {

fs::path temporary_beside(const fs::path& file) { return fs::path(file).concat(".part"); }

bool write_whole(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return static_cast<bool>(out);
}

bool link_or_write(const fs::path& written, const fs::path& second, const std::string& text) {
    std::error_code ec;
    fs::create_hard_link(written, second, ec);
    return !ec || write_whole(second, text);
}

// What the last replace wrote, and where; the files still hold it while both have its size.
struct Written {
    fs::path send;
    std::string script;
};
Written last_written;

bool still_written(const fs::path& send, const fs::path& simulator, const std::string& script) {
    if (last_written.send != send || last_written.script != script) return false;
    std::error_code ec;
    return fs::file_size(send, ec) == script.size() && !ec && fs::file_size(simulator, ec) == script.size() && !ec;
}

}  // namespace

fs::path ScriptFiles::send_file() { return engine::Paths::persistent_data() / "send.txt"; }

fs::path ScriptFiles::simulator_file() { return engine::Paths::persistent_data() / "sendEnv.txt"; }

std::optional<std::string> ScriptFiles::replace(const std::string& script) {
    const fs::path simulator = simulator_file();
    const fs::path send = send_file();
    if (still_written(send, simulator, script)) return std::nullopt;
    std::error_code ec;
    const fs::path simulator_part = temporary_beside(simulator);
    const fs::path send_part = temporary_beside(send);
    // Both names take the one file written: writing the text a second time would double what
    // the file system stores and flushes at each edit. Where the folder holds no hard links, the
    // second copy is written out.
    // Leftovers of an interrupted pass go first, so that no write lands in a file another name holds.
    fs::remove(simulator_part, ec);
    fs::remove(send_part, ec);
    if (!write_whole(simulator_part, script) || !link_or_write(simulator_part, send_part, script)) {
        fs::remove(simulator_part, ec);
        fs::remove(send_part, ec);
        return "could not write the script into " + simulator.parent_path().string();
    }
    // The simulator's copy first: if the second rename fails, the copy an upload sends is still
    // the old, complete one, and the failure marks it stale.
    fs::rename(simulator_part, simulator, ec);
    if (!ec) fs::rename(send_part, send, ec);
    if (ec) {
        fs::remove(simulator_part, ec);
        fs::remove(send_part, ec);
        return "could not replace the script files in " + send.parent_path().string();
    }
    last_written = {send, script};
    return std::nullopt;
}

}  // namespace codegen
