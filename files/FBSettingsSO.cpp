/*
 * Turns bookmarks and the custom-folder setting into real paths and passes a chosen path on to the
 * event. Bookmark paths are partly fixed in the constructor and partly looked up at each Path()
 * call. An empty string stands for a folder that cannot be found, and CheckCustomFolder then
 * leaves defaultPath alone.
 */
#include "files/FBSettingsSO.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Paths.h"
#include "files/FBEvent.h"
#include "files/FileUtil.h"

namespace TOLVARFileBrowser {

namespace {

std::string home_folder() {
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// A folder under the home folder, only when it exists.
std::string home_subfolder(const char* name) {
    const std::string home = home_folder();
    // Without this, an empty home would leave a bare "Music", looked up in the working directory.
    if (home.empty()) return {};
    const std::filesystem::path folder = std::filesystem::path(home) / name;
    std::error_code error;
    return std::filesystem::is_directory(folder, error) ? folder.string() : std::string();
}

// The persistent folder's path cut before the first occurrence of marker; the whole path when it
// has none.
std::string persistent_cut_before(const std::string& marker) {
    const std::string persistent = engine::Paths::persistent_data().string();
    // With no match, find gives npos and substr keeps everything. For "/data/0/Android/x", the
    // marker "Android" gives "/data/0/" and "/Android" gives "/data/0".
    return persistent.substr(0, persistent.find(marker));
}

}  // namespace

// stored_path is kept for Custom alone; other kinds ignore it.
BookMark::BookMark(std::string label, SpecialMark type, std::string stored_path) : Label(std::move(label)), Type(type) {
    if (type == SpecialMark::Custom) path = std::move(stored_path);
    else if (type == SpecialMark::AndroidRoot) path = persistent_cut_before("Android");
}

std::string BookMark::Path() const {
    // Personal and MyDocuments share the number 5, so one case serves both and a second would not
    // compile.
    switch (Type) {
        case SpecialMark::Custom:
        case SpecialMark::AndroidRoot: return path;
        case SpecialMark::Personal: return engine::Paths::documents().string();
        case SpecialMark::MyMusic: return home_subfolder("Music");
        case SpecialMark::DesktopDirectory: return home_subfolder("Desktop");
        case SpecialMark::MyComputer: return "/";
        case SpecialMark::MyPictures: return home_subfolder("Pictures");
        case SpecialMark::iOSPath: return "%ios%";
        default: return {};  // this desktop has no such folder
    }
}

void BookMarkList::Add(std::shared_ptr<BookMark> mark) {
    // Compares pointers, not contents: two separate bookmarks with equal fields both stay.
    if (std::find(MarkList.begin(), MarkList.end(), mark) == MarkList.end()) MarkList.push_back(std::move(mark));
}

void FBSettingsSO::RaiseMyEvent(const std::string& path) const {
    if (myEvent) myEvent->Raise(path);
}

std::string FBSettingsSO::ReturnFileExtensionsString() const {
    std::string joined;
    for (const std::string& pattern : fileExtensions) {
        // The comma goes before a pattern once something is joined: "*.a" and "*.b" give
        // "*.a,*.b".
        if (!joined.empty()) joined += ',';
        joined += pattern;
    }
    return joined;
}

void FBSettingsSO::CheckCustomFolder() {
    // Storage permissions are a phone's; a desktop user owns the folders.
    std::string base;
    switch (folderForCustom) {
        case 1: base = engine::Paths::documents().string(); break;
        case 2: base = home_subfolder("Desktop"); break;
        case 3: base = engine::Paths::persistent_data().string(); break;
        case 4: base = persistent_cut_before("/Android"); break;
        default: return;
    }
    if (base.empty()) return;
    const std::string folder = customFolder.empty() ? base : base + "/" + customFolder;
    FileUtil::CreateFolder(folder);
    defaultPath = folder;
}

void FBSettingsSO::CreateFolder(const std::string& path) {
    FileUtil::CreateFolder(path);
    defaultPath = path;
}

}  // namespace TOLVARFileBrowser
