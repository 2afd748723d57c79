#pragma once
// The two copies of the controller script in the persistent data folder: "send.txt", which the
// uploads send, and "sendEnv.txt", which the simulator loads. Both are written to temporary files
// first and renamed over the old ones only when both are complete, so no reader ever finds a
// half-written script or one copy newer than the other. A script equal to the one last written
// there is not written again: most edits (a click, a drag that ends where it began) change nothing,
// and replacing a file makes the file system flush it. Both names are links to one file, written
// once; nothing writes into either of them in place.
#include <filesystem>
#include <optional>
#include <string>

namespace codegen {

class ScriptFiles {
public:
    static std::filesystem::path send_file();
    static std::filesystem::path simulator_file();

    // Replaces both files with script. On failure the reason is returned and "send.txt" keeps its
    // previous, complete content (only a rename failing half-way can have updated "sendEnv.txt").
    static std::optional<std::string> replace(const std::string& script);
};

}  // namespace codegen
