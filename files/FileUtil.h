#pragma once
// Text files and folders for the file dialog and the program files. Every operation catches the
// file system's failures and reports them only through its result.
#include <optional>
#include <string>

namespace TOLVARFileBrowser {

class FileUtil {
public:
    // The whole file as text (UTF-8, or the encoding its byte-order mark names; the mark is not
    // part of the text); nothing when the file cannot be read, so a caller never takes a failed
    // read for an empty file.
    static std::optional<std::string> ReadText(const std::string& path);
    // Writes data as UTF-8 after the byte-order mark EF BB BF. The text goes to a temporary file
    // beside the target that replaces it only once it is complete, so a failed save leaves the
    // previous file as it was. False when anything failed.
    static bool WriteText(const std::string& data, const std::string& path);
    static bool FileOrDirectoryExists(const std::string& path);
    // True when the folder exists or was made, with every missing parent.
    static bool CreateFolder(const std::string& path);
    // Deletes the file, or the folder with everything in it (links are removed, never followed);
    // true also when nothing is there.
    static bool DeleteFile(const std::string& path);
    // Moves the file within its folder to newName; a newName with another extension gets the
    // file's own appended.
    static bool Rename(const std::string& path, const std::string& newName);
};

}  // namespace TOLVARFileBrowser
