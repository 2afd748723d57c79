#pragma once
// The special folders of the program, on the XDG folders. Each can be redirected by an
// environment variable (tests point them at temporary folders):
//   ZUZADOZO_DATA_DIR, ZUZADOZO_ASSETS_DIR, ZUZADOZO_DOCUMENTS_DIR, ZUZADOZO_TEMP_DIR.
#include <filesystem>

namespace engine {

class Paths {
public:
    // Per-user data that survives restarts (settings, generated scripts). Created on first use.
    static std::filesystem::path persistent_data();
    // Read-only files that ship with the program (fonts, pictures, phrase tables).
    static std::filesystem::path streaming_assets();
    // The user's documents folder.
    static std::filesystem::path documents();
    // Scratch space for this run. Created on first use.
    static std::filesystem::path temporary();
};

}  // namespace engine
