/*
 * Tests the helpers for files, pictures, web loads, paths, aspect ratios and delayed calls. The
 * file operations return "success" or a readable reason, and most tests check both that text and
 * what is left on disk. Loaders hand their result to a callback: an empty address or a missing
 * file gives no callback, while a failed web load calls back with nothing. Web loads and delayed
 * calls are routines, so they need a component to run on and a harness that steps frames. Disk
 * tests work below the harness's root folder, and one group adds a folder on a second file system.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "EngineHarness.h"
#include "HttpTestServer.h"
#include "UiDriver.h"
#include "foundation/state/AspectRatio.h"
#include "foundation/state/UriHelper.h"
#include "foundation/state/Util.h"
#include "engine/core/Component.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

namespace fs = std::filesystem;
using TolvarCommon::Util;

namespace {

// A 3 x 2 red PNG.
const std::string kRedPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02"
    "\x08\x06\x00\x00\x00\x9d\x74\x66\x1a\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0"
    "\x1f\x86\x19\x90\x39\x00\x9b\x7e\x0b\xf5\x72\xb0\xb9\x3c\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
    "\x60\x82",
    74);

// Creates the parent folders, so tests can name nested paths directly. Binary mode keeps byte
// order marks and zero bytes unchanged, and the temporary stream is closed at the end of the
// statement, so the content is written out before the next call reads it.
void write_file(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file reads as an empty string, so tests that need to know whether a file is there ask
// fs::exists instead.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileOperations : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;
    // Just a path: the folder itself appears when a test first writes or creates something below
    // it. It is built from the harness, which therefore has to be declared first.
    fs::path root = harness.root_folder() / "files";
};

TEST_F(FileOperations, CreateFolderRefusesBadNamesAndExistingFolders) {
    EXPECT_EQ(Util::CreateFolder((root / "a:b").string()), "Name contains invalid characters.");
    // A colon is legal in Linux file names, so the refusal comes from the helper's own rule and
    // must happen before anything is created.
    EXPECT_FALSE(fs::exists(root / "a:b"));
    EXPECT_EQ(Util::CreateFolder((root / "x" / "y" / "z").string()), "success");
    EXPECT_TRUE(fs::is_directory(root / "x" / "y" / "z"));
    // The folder "x" was made as a parent of the nested path above, which shows that missing
    // parents are created along the way.
    EXPECT_EQ(Util::CreateFolder((root / "x").string()), "That folder exists already.");
    for (const char* bad : {"q?", "s*", "l<", "g>", "p|", "d\""})
        EXPECT_EQ(Util::CreateFolder((root / bad).string()), "Name contains invalid characters.") << bad;
}

// The number goes before the extension and counts up until a name is free: a.txt and a(1).txt are
// taken, so the copy becomes a(2).txt and neither existing file is overwritten.
TEST_F(FileOperations, PasteFileFindsTheNextFreeNameFromTheRequestedOne) {
    write_file(root / "d" / "a.txt", "source");
    write_file(root / "e" / "a.txt", "old");
    write_file(root / "e" / "a(1).txt", "old 1");
    EXPECT_EQ(Util::PasteFile((root / "d" / "a.txt").string(), (root / "e" / "a.txt").string(), false), "success");
    EXPECT_EQ(read_file(root / "e" / "a(2).txt"), "source");
    EXPECT_EQ(read_file(root / "e" / "a.txt"), "old");
    EXPECT_TRUE(fs::exists(root / "d" / "a.txt")) << "a copy keeps its source";
}

TEST_F(FileOperations, CutMovesAndCutOntoItselfKeepsTheName) {
    write_file(root / "d" / "b.qvtd", "program");
    const auto same = (root / "d" / "b.qvtd").string();
    // The source occupies its own target name, so the search for a free name would turn b.qvtd
    // into b(1).qvtd if this case were not treated apart.
    EXPECT_EQ(Util::PasteFile(same, same, true), "success");
    EXPECT_EQ(read_file(same), "program");
    EXPECT_FALSE(fs::exists(root / "d" / "b(1).qvtd"));

    // Finding the text at position 0 means the message starts with it. Unlike CreateFolder,
    // pasting does not create missing parent folders; once the folder exists, the same call
    // succeeds.
    EXPECT_EQ(Util::PasteFile(same, (root / "e" / "b.qvtd").string(), true).rfind("No such file", 0), 0u)
        << "moving into a missing folder reports the system's reason";
    fs::create_directories(root / "e");
    EXPECT_EQ(Util::PasteFile(same, (root / "e" / "b.qvtd").string(), true), "success");
    EXPECT_FALSE(fs::exists(same));
}

// A cut from a tmpfs folder into the test folder crosses file systems, where a rename fails.
class CrossDeviceCut : public FileOperations {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/dev/shm/zuzadozo-cut-XXXXXX";
        if (!mkdtemp(pattern)) GTEST_SKIP() << "no tmpfs at /dev/shm";
        other = pattern;
        // The folder has to exist before the comparison below, because device_of gives 0 for a
        // path it cannot stat.
        fs::create_directories(root);
        if (device_of(other) == device_of(root)) GTEST_SKIP() << "/dev/shm shares the test folder's file system";
    }
    // Runs after a skipped SetUp too. The path is still empty when no temporary folder was made,
    // and the error code keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        std::error_code ignored;
        if (!other.empty()) fs::remove_all(other, ignored);
    }
    static dev_t device_of(const fs::path& path) {
        struct stat info {};
        return stat(path.c_str(), &info) == 0 ? info.st_dev : 0;
    }
    fs::path other;
};

// The fallback of copying and deleting must follow the same naming rule as a rename: a.qvtd is
// taken, so the file arrives as a(1).qvtd, and the source goes once the copy is there.
TEST_F(CrossDeviceCut, AFileIsCopiedUnderTheNextFreeNameThenDeleted) {
    write_file(other / "a.qvtd", "program");
    write_file(root / "e" / "a.qvtd", "old");
    EXPECT_EQ(Util::PasteFile((other / "a.qvtd").string(), (root / "e" / "a.qvtd").string(), true), "success");
    EXPECT_EQ(read_file(root / "e" / "a(1).qvtd"), "program");
    EXPECT_EQ(read_file(root / "e" / "a.qvtd"), "old");
    EXPECT_FALSE(fs::exists(other / "a.qvtd"));
}

TEST_F(CrossDeviceCut, AFolderMovesWithItsWholeTree) {
    write_file(other / "tree" / "one.txt", "1");
    write_file(other / "tree" / "sub" / "two.txt", "2");
    EXPECT_EQ(Util::PasteFile((other / "tree").string(), (root / "tree").string(), true), "success");
    EXPECT_EQ(read_file(root / "tree" / "one.txt"), "1");
    EXPECT_EQ(read_file(root / "tree" / "sub" / "two.txt"), "2");
    EXPECT_FALSE(fs::exists(other / "tree"));
}

TEST_F(CrossDeviceCut, ACopyThatFailsTakesBackWhatItWroteAndKeepsTheSource) {
    write_file(other / "tree" / "one.txt", "1");
    // A named pipe cannot be copied, so the copy stops with an error.
    ASSERT_EQ(mkfifo((other / "tree" / "pipe").c_str(), 0600), 0);
    // The order in which a folder is listed is not fixed, so one.txt may or may not have been
    // copied before the pipe stops the work. In both cases the target must be gone and the source
    // complete, which means the source may be deleted only after the whole copy has succeeded.
    EXPECT_NE(Util::PasteFile((other / "tree").string(), (root / "tree").string(), true), "success");
    EXPECT_FALSE(fs::exists(root / "tree"));
    EXPECT_EQ(read_file(other / "tree" / "one.txt"), "1");
}

TEST_F(FileOperations, DeleteRemovesWholeTreesAndReportsMissingPaths) {
    write_file(root / "tree" / "one.txt", "1");
    write_file(root / "tree" / "sub" / "two.txt", "2");
    EXPECT_EQ(Util::DeleteFileOrDirectory((root / "tree").string()), "success");
    EXPECT_FALSE(fs::exists(root / "tree"));
    // The second delete has to report an error, although the standard library's recursive removal
    // treats a missing path as nothing to remove.
    EXPECT_EQ(Util::DeleteFileOrDirectory((root / "tree").string()), "No such file or directory");
}

TEST_F(FileOperations, LoadTextFromPathDecodesByteOrderMarks) {
    std::vector<std::string> texts;
    auto keep = [&](std::optional<std::string> text) { texts.push_back(text.value_or("<none>")); };
    Util::LoadTextFromPath("", keep);
    Util::LoadTextFromPath((root / "missing.txt").string(), keep);
    EXPECT_TRUE(texts.empty());

    write_file(root / "utf8.txt", "\xEF\xBB\xBFola");
    // The length of 8 is given because the text contains zero bytes, which would otherwise end it
    // early. FF FE marks little-endian UTF-16, and the unit E1 00 becomes the two UTF-8 bytes C3
    // A1.
    write_file(root / "utf16.txt", std::string("\xFF\xFE" "o\0l\0\xE1\0", 8));
    Util::LoadTextFromPath((root / "utf8.txt").string(), keep);
    Util::LoadTextFromPath((root / "utf16.txt").string(), keep);
    EXPECT_EQ(texts, (std::vector<std::string>{"ola", "ol\xC3\xA1"}));
}

TEST_F(FileOperations, LoadImageFromPathGivesTheWholePictureOrThrows) {
    write_file(root / "red.png", kRedPng);
    write_file(root / "broken.png", "not a picture");
    int calls = 0;
    std::shared_ptr<const engine::ui::Sprite> sprite;
    const auto keep = [&](std::shared_ptr<const engine::ui::Sprite> s) {
        ++calls;
        sprite = std::move(s);
    };
    // An empty path and a missing file are passed over in silence, whereas a file that exists but
    // cannot be decoded throws further down, without a callback.
    Util::LoadImageFromPath("", keep);
    Util::LoadImageFromPath((root / "missing.png").string(), keep);
    EXPECT_EQ(calls, 0);
    Util::LoadImageFromPath((root / "red.png").string(), keep);
    ASSERT_EQ(calls, 1);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->pixel_region().width, 3);
    EXPECT_EQ(sprite->pixel_region().height, 2);
    // The picture is red, so its first stored value is a full 255.
    EXPECT_EQ(sprite->texture->pixels[0], 255);
    EXPECT_THROW(Util::LoadImageFromPath((root / "broken.png").string(), keep), std::runtime_error);
    EXPECT_EQ(calls, 1);
}

TEST(PointerOverUi, IsOverUIFollowsThePointer) {
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui(harness);
    auto& canvas = engine::ui::create_ui_object("Canvas");
    canvas.add_component<engine::ui::Canvas>();
    auto& panel = engine::ui::create_ui_object("Panel", &canvas);
    engine::ui::rect_of(panel).place_at({0, 0}, {100, 100});
    panel.add_component<engine::ui::Image>();
    harness.frames(1);
    ui.move({50, 50});
    // The panel covers 0 to 100 in both directions, so 50, 50 is over it. At 500, 500 there is
    // only the canvas, which does not count as being over the UI.
    EXPECT_TRUE(Util::IsOverUI());
    ui.move({500, 500});
    EXPECT_FALSE(Util::IsOverUI());
}

// Only the last extension is removed, so prog.tar.gz keeps its .tar. The search for parts of a
// name is case-sensitive.
TEST(PathHelpers, FullPathWithoutExtensionAndContainsAny) {
    EXPECT_EQ(Util::GetFullPathWithoutExtension("/a/b/prog.qvtd"), "/a/b/prog");
    EXPECT_EQ(Util::GetFullPathWithoutExtension("/a/b/prog.tar.gz"), "/a/b/prog.tar");
    EXPECT_TRUE(Util::ContainsAny("file.qvtm", {".qvtd", ".qvtm"}));
    EXPECT_FALSE(Util::ContainsAny("file.QVTM", {".qvtm"}));
}

// The query and the fragment are not part of the name, and a path ending in a slash gives an empty
// one. An address without a scheme is refused with an exception.
TEST(UriHelperTest, FileNameIsTheLastPathSegment) {
    EXPECT_EQ(UriHelper::GetFileName("https://example.org/fw/fw.zip?v=2#top"), "fw.zip");
    EXPECT_EQ(UriHelper::GetFileName("http://example.org/"), "");
    EXPECT_THROW(UriHelper::GetFileName("fw/fw.zip"), std::invalid_argument);
}

TEST(AspectRatioTest, SmallestWholeMultiple) {
    struct Case {
        int x, y;
        float ratio, n;
    };
    // The second number is the smallest multiplier that makes the quotient whole: 1280 / 800 is
    // 1.6, and 1.6 times 5 gives 8, so the result is 8 to 5. 1000 / 333 is about 3.003, which
    // counts as whole and gives exactly 3 to 1.
    for (const Case& c : {Case{1920, 1080, 16, 9}, Case{4, 3, 4, 3}, Case{5, 5, 1, 1}, Case{1000, 333, 3.0f, 1},
                          Case{1280, 800, 8, 5}}) {
        const auto [ratio, n] = AspectRatio::GetAspectRatio(c.x, c.y);
        EXPECT_FLOAT_EQ(ratio, c.ratio) << c.x << "x" << c.y;
        EXPECT_FLOAT_EQ(n, c.n) << c.x << "x" << c.y;
    }
}

// A height of zero or less has no usable quotient to search with, so the whole-number and the
// float form both answer with two zeros.
TEST(AspectRatioTest, ZeroHeightReturnsAtOnce) {
    EXPECT_EQ(AspectRatio::GetAspectRatio(1920, 0), std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(AspectRatio::GetAspectRatio(1920.0f, -1.0f), std::make_pair(0.0f, 0.0f));
}

TEST(AspectRatioTest, DebugFormLogsTheResult) {
    testing_support::EngineHarness harness;
    // The level is lowered first so that the debug line is let through to the log that the harness
    // searches.
    engine::Log::set_minimum_level(engine::LogLevel::Debug);
    AspectRatio::GetAspectRatio(4, 3, true);
    EXPECT_TRUE(harness.logged("Aspect ratio is 4:3 (Resolution: 4x3)"));
}

// Adds nothing of its own; it gives the tests a component on which to start routines.
class Runner : public engine::Component {};

class WebLoads : public ::testing::Test {
protected:
    // Steps frames until the callback came or a generous time has passed; the server answers at once.
    void run_until_called() {
        // Measured in real time and not in stepped frames, because the answer comes over a real
        // connection whose speed does not depend on the harness.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!called && std::chrono::steady_clock::now() < deadline) harness.frames(1);
    }
    void load(const std::string& url) {
        runner.start_routine(Util::LoadTextFromURL(url, [this](std::optional<std::string> text) {
            // Kept apart from the result because a failed load also calls back, with an empty
            // result; the result alone could not tell a failure from a callback that has not come
            // yet.
            called = true;
            result = std::move(text);
        }));
    }

    testing_support::EngineHarness harness;
    Runner& runner = engine::SceneObject::create("Runner").add_component<Runner>();
    testing_support::HttpTestServer server;
    bool called = false;
    std::optional<std::string> result;
};

TEST_F(WebLoads, TextArrives) {
    server.answer("/version.txt", 200, "1.4.2");
    load(server.url("/version.txt"));
    run_until_called();
    ASSERT_TRUE(called);
    EXPECT_EQ(result, "1.4.2");
}

TEST_F(WebLoads, AnErrorStatusIsAFailureNotContent) {
    // The server was given no answer for this path. The 404 reply must end as an empty result and
    // a log line, so that the text of an error page is not taken for content.
    load(server.url("/gone.txt"));
    run_until_called();
    ASSERT_TRUE(called);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(harness.logged("NetworkError: HTTP 404"));
}

TEST_F(WebLoads, NoServerGivesNothingAndALogLine) {
    load("http://127.0.0.1:1/nothing");
    run_until_called();
    ASSERT_TRUE(called);
    EXPECT_FALSE(result.has_value());
    // With no reply there is no HTTP status to name, so only the prefix of the message is checked.
    EXPECT_TRUE(harness.logged("NetworkError: "));
}

TEST_F(WebLoads, PicturesArriveDecodedAndErrorPagesAreNoPictures) {
    server.answer("/red.png", 200, kRedPng);
    server.answer("/page.png", 200, "<html>not a picture</html>");
    std::vector<std::shared_ptr<const engine::ui::Sprite>> images;
    std::vector<std::shared_ptr<const engine::ui::Texture>> pictures;
    for (const char* path : {"/red.png", "/gone.png", "/page.png"}) {
        // Each address is loaded twice, as a sprite and as a texture, and all six routines run
        // side by side. The callbacks refer to the local lists, so the loop below waits until both
        // are full or the time is up.
        runner.start_routine(Util::LoadImageFromURL(server.url(path), [&](auto image) { images.push_back(image); }));
        runner.start_routine(Util::GetRemoteTexture(server.url(path), [&](auto picture) { pictures.push_back(picture); }));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((images.size() < 3 || pictures.size() < 3) && std::chrono::steady_clock::now() < deadline) harness.frames(1);
    ASSERT_EQ(images.size(), 3u);
    ASSERT_EQ(pictures.size(), 3u);
    // The order in which the answers arrive is not fixed, so the missing pictures are counted and
    // not looked up by position. Two of the three fail: the 404, and the page that arrives with
    // status 200 but cannot be decoded.
    EXPECT_EQ(std::count(images.begin(), images.end(), nullptr), 2);
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), nullptr), 2);
    for (const auto& image : images)
        if (image) EXPECT_EQ(image->pixel_region().width, 3);
    for (const auto& picture : pictures)
        if (picture) EXPECT_EQ(picture->height, 2);
    EXPECT_TRUE(harness.logged("NetworkError: HTTP 404"));
    EXPECT_TRUE(harness.logged("cannot be read"));
    // This covers the failed downloads as well: a file stored for decoding must be removed even
    // when it turns out not to be a picture.
    EXPECT_TRUE(fs::is_empty(engine::Paths::temporary())) << "no downloaded picture is left behind";
}

TEST_F(WebLoads, AnEmptyAddressNeverCallsBack) {
    load("");
    runner.start_routine(Util::LoadImageFromURL("", [this](auto) { called = true; }));
    // There is nothing to wait for here, so a few frames are stepped to give an unwanted callback
    // the chance to show itself.
    harness.frames(5);
    EXPECT_FALSE(called);
}

TEST(DelayedCalls, WaitSecondsToExecuteFollowsScaledTime) {
    testing_support::EngineHarness harness(0.1);
    auto& runner = engine::SceneObject::create("Runner").add_component<Runner>();
    int calls = 0;
    runner.start_routine(Util::WaitSecondsToExecute([&] { ++calls; }, 1.0f));
    // The steps bracket the delay of one second: 0.85 is still too early, and 0.85 plus 0.3 makes
    // 1.15, which is past it. The last two seconds show that the call is made once and does not
    // repeat.
    harness.step(0.85);
    EXPECT_EQ(calls, 0);
    harness.step(0.3);
    EXPECT_EQ(calls, 1);
    harness.step(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
