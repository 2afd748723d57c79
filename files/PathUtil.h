#pragma once
// Path arithmetic of the file dialog. Operations that report failures give empty text.
#include <string>
#include <vector>

namespace TOLVARFileBrowser {

class PathUtil {
public:
    static std::string GetFullPath(const std::string& path);
    // Joined left to right; a rooted part starts the result again.
    static std::string CombinePaths(const std::vector<std::string>& paths);
    // The file URI of the absolute form of the path.
    static std::string GetURL(const std::string& path);
    // The folder that holds the path.
    static std::string GetFileParentPath(const std::string& path);
    // The parent folder; empty for the root.
    static std::string GetDirectoryParentPath(const std::string& path);
};

}  // namespace TOLVARFileBrowser
