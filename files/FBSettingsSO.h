#pragma once
// What a caller opens the file dialog with: load or save, the filters, the default folder and the
// bookmarks, and the event that carries the chosen path to whoever listens to this record.
#include <memory>
#include <string>
#include <vector>

namespace TOLVARFileBrowser {

class FBEvent;

enum class FileBrowserOpenOptions : int { NULL_ = 0, LOAD = 1, SAVE = 2 };
enum class FileBrowserPlatform : int { NULL_ = 0, PC = 1, MOBILE = 2, ANDROID = 3, IOS = 4, WINDOWS = 5, MAC = 6, LINUX = 7 };

// Kinds of bookmark; the numbers are the special-folder numbers the records store.
enum class SpecialMark : int {
    Custom = 0,
    Programs = 2,
    Personal = 5,
    MyDocuments = 5,
    Favorites = 6,
    Startup = 7,
    Recent = 8,
    MyMusic = 13,
    DesktopDirectory = 16,
    MyComputer = 17,
    History = 34,
    MyPictures = 39,
    AndroidRoot = 999,
    iOSPath = 1000
};

struct BookMark {
    BookMark(std::string label, SpecialMark type, std::string stored_path = {});

    std::string Label;
    SpecialMark Type;
    std::string path;

    // The folder it leads to; empty when this machine has no such special folder.
    std::string Path() const;
};

class BookMarkList {
public:
    // Leaves the list as it is when that same bookmark is in it already.
    void Add(std::shared_ptr<BookMark> mark);
    std::size_t Count() const { return MarkList.size(); }
    const BookMark& Item(std::size_t index) const { return *MarkList.at(index); }

    std::vector<std::shared_ptr<BookMark>> MarkList;
};

class FBSettingsSO {
public:
    FileBrowserPlatform platformSelected = FileBrowserPlatform::NULL_;
    FileBrowserOpenOptions openOptions = FileBrowserOpenOptions::NULL_;
    std::vector<std::string> fileExtensions;
    std::string defaultPath;
    bool saveLastAddress = true;
    // Opens in the default folder instead of the one visited last (a new program's first save
    // goes among the child's programs, not among the examples browsed before).
    bool startInDefaultFolder = false;
    // The phrase a listed folder shows where its files would be when it holds none of the filter's
    // ("" shows nothing).
    std::string noFilesPhrase;
    bool showNavPanel = true;
    bool checkForSameNameImagePreview = false;
    bool androidAllFilesAllowed = false;
    BookMarkList bookMarkList;
    // 1 documents, 2 desktop, 3 persistent data, 4 the phone's shared storage; others: none.
    int folderForCustom = 0;
    std::string customFolder;
    std::shared_ptr<FBEvent> myEvent;

    void RaiseMyEvent(const std::string& path) const;
    std::string ReturnFileExtensionsString() const;
    // Applies the custom folder: creates it when missing and makes it the default folder.
    void CheckCustomFolder();
    void CreateFolder(const std::string& path);
};

}  // namespace TOLVARFileBrowser
