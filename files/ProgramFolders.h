#pragma once
// The folders program files live in ("MAZET Programs" in the user's documents and in the
// program's data folder) and the example programs copied into "Preloaded Programs".
#include <filesystem>

namespace program_folders {

std::filesystem::path documents_programs();
std::filesystem::path persistent_programs();
std::filesystem::path preloaded_programs();

// Start-up: makes the folders and puts the examples back when a user removed some. A folder or a
// file that cannot be made is logged and the rest goes on; the editor starts either way.
void prepare();
// Writes every example into folder, replacing files of the same names; other files stay.
void Copy_Preloaded(const std::filesystem::path& folder);
// Removes the program folder an older version left among the program's own assets.
void Delete_Tolvar_Path_at_StreamingAssets();

}  // namespace program_folders
