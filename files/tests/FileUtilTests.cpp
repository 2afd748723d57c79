// The dialog's records, its result event and the file and path utilities.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "engine/core/SceneObject.h"
#include "files/FBEvent.h"
#include "files/FBSettingsSO.h"
#include "files/FileUtil.h"
#include "files/PathUtil.h"
#include "files/TOLVARFileBrowser.h"

namespace fs = std::filesystem;
using namespace TOLVARFileBrowser;

namespace {

// Reads a file byte for byte, so that the tests can see a byte-order mark that FileUtil::ReadText
// takes away. The tests write, rename and delete real files below the harness's root folder and
// check both the returned result and what is left on disk. Others compare path strings, settings
// and bookmarks with fixed values, raise an FBEvent to several listeners, and judge filter
// patterns.
std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FileUtilities : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;
    // Members are initialised in the order they are declared, so harness must stay above root,
    // which asks it for the folder.
    fs::path root = harness.root_folder() / "files";
    void SetUp() override { fs::create_directories(root); }
};

TEST_F(FileUtilities, WrittenTextStartsWithTheByteOrderMarkAndReadsBackWithoutIt) {
    const fs::path file = root / "p.qvtd";
    ASSERT_TRUE(FileUtil::WriteText("Start-Block;x\nπ\n", file.string()));
    // The mark is the three bytes EF BB BF. The escape \xBF ends before the S because S is not a
    // hexadecimal digit; a text starting with a letter from A to F would be drawn into it.
    EXPECT_EQ(bytes_of(file), "\xEF\xBB\xBFStart-Block;x\nπ\n");
    EXPECT_EQ(FileUtil::ReadText(file.string()), "Start-Block;x\nπ\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 1) << "no temporary file stays behind";
}

TEST_F(FileUtilities, AFailedWriteIsReportedAndKeepsThePreviousFile) {
    const fs::path file = root / "keep.qvtd";
    ASSERT_TRUE(FileUtil::WriteText("old", file.string()));
    // WriteText does not make missing folders: it returns false, and the count at the end shows
    // that "missing" was not created.
    EXPECT_FALSE(FileUtil::WriteText("new", (root / "missing" / "x.qvtd").string()));
    // A folder that holds a file stands where the file would go: the finished text cannot
    // replace it, and nothing is left beside it.
    fs::create_directories(root / "taken");
    ASSERT_TRUE(FileUtil::WriteText("inside", (root / "taken" / "a.qvtd").string()));
    // The target is a folder with a file in it, so the write can fail only once it tries to take
    // that place. The file inside must survive.
    EXPECT_FALSE(FileUtil::WriteText("new", (root / "taken").string()));
    EXPECT_EQ(FileUtil::ReadText((root / "taken" / "a.qvtd").string()), "inside");
    EXPECT_EQ(FileUtil::ReadText(file.string()), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 2) << "only keep.qvtd and the folder";
}

TEST_F(FileUtilities, AnUnreadableFileGivesNothingRatherThanEmptyText) {
    // A missing file gives nullopt and an empty one gives "", so a caller can tell a failed read
    // from a file without text.
    EXPECT_EQ(FileUtil::ReadText((root / "none.txt").string()), std::nullopt);
    EXPECT_EQ(FileUtil::ReadText(root.string()), std::nullopt) << "a folder is not a text";
    std::ofstream(root / "empty.txt").close();
    EXPECT_EQ(FileUtil::ReadText((root / "empty.txt").string()), "");
}

TEST_F(FileUtilities, FoldersAreMadeWithEveryMissingLevelAndDeletedWithTheirContents) {
    const fs::path deep = root / "a" / "b" / "c";
    EXPECT_TRUE(FileUtil::CreateFolder(deep.string()));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(FileUtil::CreateFolder(deep.string())) << "an existing folder is fine";
    std::ofstream(deep / "f.txt") << "x";
    // DeleteFile also takes folders. Here it removes a together with b, c and f.txt below it.
    EXPECT_TRUE(FileUtil::DeleteFile((root / "a").string()));
    EXPECT_FALSE(fs::exists(root / "a"));
    EXPECT_TRUE(FileUtil::DeleteFile((root / "nothing").string())) << "nothing there is a success";
    EXPECT_TRUE(FileUtil::FileOrDirectoryExists(root.string()));
}

TEST_F(FileUtilities, DeletingAFolderRemovesALinkInsideButNotWhatItPointsAt) {
    fs::create_directories(root / "outside");
    std::ofstream(root / "outside" / "precious.txt") << "x";
    fs::create_directories(root / "doomed");
    fs::create_directory_symlink(root / "outside", root / "doomed" / "link");
    // Only the link itself may go. If the deletion followed it, precious.txt in the other folder
    // would be lost too.
    EXPECT_TRUE(FileUtil::DeleteFile((root / "doomed").string()));
    EXPECT_TRUE(fs::exists(root / "outside" / "precious.txt"));
}

TEST_F(FileUtilities, RenameKeepsTheFilesExtension) {
    struct Case {
        std::string new_name, expected;
    };
    // Only the file's own extension counts as already present: "robot.qvtd" stays as it is, while
    // "robot.txt" becomes "robot.txt.qvtd". The new name has no folder, and the file stays in the
    // one it was in.
    for (const Case& c : std::vector<Case>{{"robot", "robot.qvtd"}, {"robot.qvtd", "robot.qvtd"}, {"robot.txt", "robot.txt.qvtd"}}) {
        const fs::path file = root / "old.qvtd";
        std::ofstream(file) << "x";
        EXPECT_TRUE(FileUtil::Rename(file.string(), c.new_name)) << c.new_name;
        EXPECT_TRUE(fs::exists(root / c.expected)) << c.new_name;
        // The first two cases both end as robot.qvtd, so the result is removed to keep the second
        // rename from meeting the first one's file.
        fs::remove(root / c.expected);
    }
}

TEST(PathUtilities, ParentsCombinationsAndAddresses) {
    // A trailing slash does not count as a level of its own: the parent of "/a/b/" is "/a", not
    // "/a/b".
    EXPECT_EQ(PathUtil::GetDirectoryParentPath("/a/b/"), "/a");
    EXPECT_EQ(PathUtil::GetDirectoryParentPath("/a"), "/");
    EXPECT_EQ(PathUtil::GetDirectoryParentPath("/"), "") << "the root has no parent";
    EXPECT_EQ(PathUtil::GetFileParentPath("/a/b/prog.qvtd"), "/a/b");
    EXPECT_EQ(PathUtil::CombinePaths({"/a/", "b", "c.txt"}), "/a/b/c.txt");
    // A part that starts with a slash begins the path anew, so "/a" is dropped and the result is
    // "/rooted/c".
    EXPECT_EQ(PathUtil::CombinePaths({"/a", "/rooted", "c"}), "/rooted/c");
    // The space becomes %20 and # becomes %23, since a bare # would start the fragment of a URL.
    // The slashes stay.
    EXPECT_EQ(PathUtil::GetURL("/a b/c#.txt"), "file:///a%20b/c%23.txt");
    EXPECT_EQ(PathUtil::GetFullPath("/a/./b/../c"), "/a/c");
}

TEST(SettingsRecord, ExtensionsJoinWithOneCommaAndTheCustomFolderIsMadeOnce) {
    testing_support::EngineHarness harness;
    FBSettingsSO settings;
    settings.fileExtensions = {"*.qvtd", "*.txt"};
    EXPECT_EQ(settings.ReturnFileExtensionsString(), "*.qvtd,*.txt");
    settings.folderForCustom = 3;
    settings.customFolder = "Pictures";
    settings.CheckCustomFolder();
    const std::string first = settings.defaultPath;
    EXPECT_TRUE(fs::is_directory(first));
    // The first call changed defaultPath. A second call must not add the custom folder to it
    // again, which would give Pictures inside Pictures.
    settings.CheckCustomFolder();
    EXPECT_EQ(settings.defaultPath, first);
    EXPECT_EQ(settings.customFolder, "Pictures");
}

TEST(SettingsRecord, BookmarksResolveTheirFolders) {
    testing_support::EngineHarness harness;
    EXPECT_EQ(BookMark("C", SpecialMark::Custom, "/x").Path(), "/x");
    // A path given with MyComputer is ignored; only the Custom marks here return the path they
    // were given.
    EXPECT_EQ(BookMark("R", SpecialMark::MyComputer, "/ignored").Path(), "/");
    EXPECT_EQ(BookMark("P", SpecialMark::Programs).Path(), "") << "no such folder on this desktop";
    EXPECT_EQ(BookMark("i", SpecialMark::iOSPath).Path(), "%ios%");
    BookMarkList list;
    auto mark = std::make_shared<BookMark>("C", SpecialMark::Custom, "/x");
    list.Add(mark);
    list.Add(mark);
    list.Add(std::make_shared<BookMark>("C", SpecialMark::Custom, "/x"));
    // Three calls to Add leave two entries. The list compares the pointers and not the contents:
    // mark is taken once, and a separate object with equal values counts as another bookmark.
    EXPECT_EQ(list.Count(), 2u) << "the same bookmark once, an equal one again";
}

TEST(ResultEvent, EveryListenerHearsOnceWhileOneUnregistersItself) {
    testing_support::EngineHarness harness;
    auto event = std::make_shared<FBEvent>();
    std::vector<std::string> heard;
    std::vector<FBEventListener*> listeners;
    for (const char* name : {"a", "b", "c"}) {
        auto& object = engine::SceneObject::create(name);
        // The object is switched off first so that fileBrowserEvent is set by the time the
        // listener is enabled and registers itself.
        object.set_active(false);
        auto& listener = object.add_component<FBEventListener>();
        listener.fileBrowserEvent = event;
        object.set_active(true);  // an enabled listener registers itself
        listeners.push_back(&listener);
    }
    FBEventListener* quitter = listeners[1];
    for (FBEventListener* listener : listeners) {
        const std::string name = listener->object().name();
        // The responses run after the loop has ended, so name and listener are copied. heard and
        // event are captured by reference and outlive both calls to Raise.
        listener->response = [&, name, listener, quitter](const std::string& path) {
            heard.push_back(name + ":" + path);
            if (listener == quitter) event->UnregisterListener(*quitter);
        };
    }
    event->Raise("/p");
    // Listeners are called from the last registered to the first. When b removes itself at index
    // 1, a at index 0 keeps its place and is still called.
    EXPECT_EQ(heard, (std::vector<std::string>{"c:/p", "b:/p", "a:/p"}));
    heard.clear();
    event->Raise("/q");
    EXPECT_EQ(heard, (std::vector<std::string>{"c:/q", "a:/q"}));
}

}  // namespace

namespace {

TEST(FilterPatterns, EachPatternIsJudged) {
    struct Case {
        const char* pattern;
        int expected;
    };
    // A pattern without a star gives 1 and a dash in the extension gives 2. "*.*", "*.qvtd" and
    // even "*." give 0, while a lone "*" gives -1.
    for (const Case& c : {Case{"*", -1}, Case{"a.txt", 1}, Case{"*.*", 0}, Case{"*.qvtd", 0}, Case{"*.q-d", 2}, Case{"*.", 0}})
        EXPECT_EQ(FileBrowser::GetSupportTypeErrotID(c.pattern), c.expected) << c.pattern;
}

}  // namespace
