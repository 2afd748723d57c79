// The lessons panel of the editor's help corner against a download server on loopback: a book is
// saved under a name made from the chosen entries and opened; a failed or cut-short download
// writes nothing, keeps the book stored before and says so.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "BoardEditor.h"
#include "FakeTools.h"
#include "HttpTestServer.h"
#include "RealTimeWait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tools/Download_Curriculum.h"

namespace {

namespace fs = std::filesystem;
// Drives the lessons card of a running editor and compares what lands in the documents folder with
// what the card says. The fixture names the loopback server in the settings before the editor
// opens, then opens the panel and picks an entry in both lists, so its tests start with one known
// book chosen. A test sets the server's answer for that book, presses Download, runs frames until
// the button is usable again, then reads the stored file and the texts. The last test needs no
// editor and calls the address and file name functions directly.
const std::string kCard = "Help_Panels/Curriculum_Panel/Card/";
const std::string kBook = "/downloads/curriculum/Portugues/Explorer.pdf";

class CurriculumDownload : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::set_string("firmware_server", server.url(""));
        open_board_editor(harness, ui, "VEKA");
        ui.click("Drop_Panel/Viewport/Help/Lessons");
        harness.frames(2);
        ASSERT_TRUE(harness.require("Help_Panels/Curriculum_Panel").active_self());
        // Entry 1 of both lists has to be Explorer and Portugues, because kBook and stored() are
        // written for those two names; reordering either list breaks the fixture.
        harness.require(kCard + "Book_Title").get_component<engine::ui::Dropdown>()->set_value(1);
        harness.require(kCard + "Book_Language").get_component<engine::ui::Dropdown>()->set_value(1);
    }
    void TearDown() override { PhraseStore::instance().clear(); }

    // The file name puts the book before the language, while the address in kBook has the language
    // as a folder in front of the book.
    fs::path stored() const { return harness.root_folder() / "documents" / "MAZET Programs" / "Curriculum" / "Explorer_Portugues.pdf"; }
    // Reads the raw bytes. A file that cannot be opened gives an empty string, so a missing book
    // shows up as a failed comparison.
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool downloaded() {
        ui.click(kCard + "Download");
        // The button becoming usable again marks the end of a download, good or bad, so true says
        // nothing about success: callers must still check the texts and the file.
        return testing_support::frames_until(
            harness, [this] { return harness.require(kCard + "Download").get_component<engine::ui::Button>()->interactable(); });
    }
    std::string text_at(const std::string& path) { return harness.require(path).get_component<engine::ui::Text>()->text(); }
    std::vector<fs::path> curriculum_files() const {
        std::vector<fs::path> files;
        // The iterator throws when the folder does not exist, so call this only after a download
        // has stored a book or the test has made the folder.
        for (const auto& entry : fs::directory_iterator(stored().parent_path())) files.push_back(entry.path().filename());
        return files;
    }

    testing_support::HttpTestServer server;
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    // Needs the harness's root folder, so it has to be declared after the harness.
    testing_support::FakeTools tools{harness.root_folder() / "bin"};
};

TEST_F(CurriculumDownload, TheChosenBookIsSavedUnderItsEntriesAndOpened) {
    // 17 bytes of header and 20000 of filler; comparing all 20017 shows a body that was cut or
    // altered on its way to the disk.
    const std::string pdf = "%PDF-1.4 lessons\n" + std::string(20000, 'x');
    server.answer(kBook, 200, pdf);
    ASSERT_TRUE(downloaded());
    EXPECT_EQ(read(stored()), pdf);
    EXPECT_EQ(text_at(kCard + "Progress_Panel/Title"), "The book is downloaded.");
    EXPECT_EQ(text_at(kCard + "Progress_Panel/Bar/Percentage"), "100%");
    // The opening is waited for in real time, without running frames. After 20 seconds the loop
    // gives up and the check below reports the empty list.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (tools.opened().empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_EQ(tools.opened(), std::vector<std::string>{stored().string()});

    // A second download of the same book replaces it.
    server.answer(kBook, 200, "%PDF-1.5 new edition");
    ASSERT_TRUE(downloaded());
    EXPECT_EQ(read(stored()), "%PDF-1.5 new edition");
    // One name in the folder means that the second download left neither a numbered copy nor a
    // partial file.
    EXPECT_EQ(curriculum_files(), std::vector<fs::path>{"Explorer_Portugues.pdf"});
}

TEST_F(CurriculumDownload, AFailedOrShortDownloadKeepsTheStoredBookAndSaysSo) {
    fs::create_directories(stored().parent_path());
    std::ofstream(stored()) << "%PDF-1.4 the book from last term";
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt == 0 ? "an error page" : "a body cut short");
        if (attempt == 0) server.answer(kBook, 404, "<html>Not here</html>");
        else server.answer_short(kBook, "%PDF-1.4 half", 50000);
        ASSERT_TRUE(downloaded());
        EXPECT_EQ(text_at(kCard + "Progress_Panel/Title"), "The book could not be downloaded. Check the connection and try again.");
        EXPECT_FALSE(harness.require(kCard + "Progress_Panel/Bar").active_self()) << "no bar beside a failure";
        EXPECT_EQ(read(stored()), "%PDF-1.4 the book from last term");
        EXPECT_EQ(curriculum_files(), std::vector<fs::path>{"Explorer_Portugues.pdf"}) << "nothing is left behind";
    }
    EXPECT_TRUE(tools.opened().empty());
}

TEST_F(CurriculumDownload, WithoutADownloadServerItSaysSoWithoutABar) {
    // The setting changes while the panel is already open, and is changed back below without
    // reopening it, so it has to be read at each press.
    engine::Settings::set_string("firmware_server", "");
    ASSERT_TRUE(downloaded());
    EXPECT_EQ(text_at(kCard + "Progress_Panel/Title"), "The lessons cannot be downloaded: no download server is set.");
    EXPECT_FALSE(harness.require(kCard + "Progress_Panel/Bar").active_self());
    server.answer(kBook, 200, "%PDF-1.4 lessons");
    engine::Settings::set_string("firmware_server", server.url(""));
    ASSERT_TRUE(downloaded());
    EXPECT_TRUE(harness.require(kCard + "Progress_Panel/Bar").active_self()) << "a download shows it again";
}

TEST(CurriculumNames, EntriesAreEncodedInTheAddressAndCannotLeaveTheFolder) {
    testing_support::HttpTestServer server;
    testing_support::EngineHarness harness;
    engine::Settings::set_string("firmware_server", server.url(""));
    // The language comes first in the path. The ñ is two bytes in UTF-8 and becomes %C3%B1, a
    // space becomes %20 and the ampersand %26.
    EXPECT_EQ(Download_Curriculum::book_address("Robots & Me", "Español"),
              server.url("/downloads/curriculum/Espa%C3%B1ol/Robots%20%26%20Me.pdf"));
    // The seven dots and slashes before "bashrc" become seven underscores, one more joins the two
    // entries, and the slash, backslash and newline of the second become one each. With no
    // separator left, the file stays in the folder.
    const fs::path file = Download_Curriculum::book_file("../../.bashrc", "a/b\\c\n");
    EXPECT_EQ(file.filename(), "_______bashrc_a_b_c_.pdf");
    EXPECT_EQ(file.parent_path(), harness.root_folder() / "documents" / "MAZET Programs" / "Curriculum");
}

}  // namespace
