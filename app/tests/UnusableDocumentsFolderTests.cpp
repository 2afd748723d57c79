// A documents folder the program cannot use (here a file stands where it should be): the save
// dialog says so, and a name typed there saves nothing, least of all into the working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BoardEditor.h"
#include "EngineHarness.h"
#include "UiDriver.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Ui.h"

namespace fs = std::filesystem;

namespace {

const std::string kDialog = "File_Browser_Canvas/File_Browser";
const std::string kCard = kDialog + "/Card/";
const std::string kPopup = "Popup_Canvas/Popup";

class UnusableDocumentsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary stream closes at the end of this statement, so the file is there before
        // the editor opens. No folder can be made below a plain file, whatever rights the user
        // running the test has.
        std::ofstream(harness.root_folder() / "blocked") << "a file, not a folder";
        setenv("ZUZADOZO_DOCUMENTS_DIR", documents.c_str(), 1);
        open_board_editor(harness, ui, "DORV");
    }
    void TearDown() override { PhraseStore::instance().clear(); }

    bool shown(const std::string& path) const {
        const engine::SceneObject* object = harness.find(path);
        return object && object->active_in_hierarchy();
    }
    std::string popup_message() const {
        return harness.require(kPopup + "/Card/Message").get_component<engine::ui::InputField>()->text();
    }

    // The order of these members matters: documents is built from the harness's folder and
    // programs from documents, and members are initialised in the order they are declared.
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    fs::path documents = harness.root_folder() / "blocked" / "documents";
    fs::path programs = documents / "MAZET Programs";
};

TEST_F(UnusableDocumentsFolder, TheSaveDialogSaysSoAndSavesNothing) {
    // The message must name the programs folder inside the documents folder, not the documents
    // folder itself.
    const std::string expected = "The folder " + programs.string() +
                                 " cannot be used. Choose another folder to keep your program in.";
    ui.click("Editor_Canvas/Toolbar/Save");
    ASSERT_TRUE(shown(kDialog));
    ASSERT_TRUE(shown(kPopup));
    EXPECT_EQ(popup_message(), expected);
    // Dismissed here so that the popup seen after Submit is a second one and not the first still
    // standing.
    ui.click(kPopup + "/Card/Dismiss");

    ui.click(kCard + "Name");
    // With everything selected, typing replaces the name the field holds instead of adding to it.
    harness.require(kCard + "Name").get_component<engine::ui::InputField>()->select_all();
    ui.type("drive");
    ui.key(engine::ui::Key::Enter);
    ui.click(kCard + "Submit");
    harness.step(1);
    EXPECT_TRUE(shown(kPopup)) << "told again";
    EXPECT_TRUE(shown(kDialog)) << "the dialog stays for another folder";
    EXPECT_FALSE(fs::exists(fs::current_path() / "drive.qvtm"));
    EXPECT_FALSE(fs::exists("drive.qvtm"));
    // No file may count as the opened program after a save that did not happen.
    EXPECT_EQ(File_Browser_Functions::Instance->filename_opened, "");
}

}  // namespace
