// The program named on the command line opens in the editor the main menu loads.
#include <string>

#include "ProgramFileFixture.h"
#include "foundation/state/MainMenuLoader.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"
#include "files/File_Browser_Functions_Editor.h"

namespace {

// Each test puts a path into openedFilePath on the main menu loader, starts the editor with
// start_files, and then looks at what two steps made of it. A readable program ends up in the
// editor's text, in filename_opened and in the code that is sent. An unreadable one leaves the
// text and the file name empty, with a message.
class CommandLine : public ProgramFileFixture {};

TEST_F(CommandLine, TheEditorOpensTheProgramAndForgetsThePath) {
    on_board("DORV");
    const auto path = write_file("car.qvtm", "Start-Block;1\nLed-Block#2;Start-Block;TYPE_10;1;OFF;0;0;0\nEND\n!--!\n");
    auto& menu = engine::SceneObject::create("MainMenuLoader").add_component<MainMenuLoader>();
    menu.openedFilePath = path.string();
    start_files();
    harness.step(2);
    EXPECT_EQ(menu.openedFilePath, "");
    EXPECT_EQ(files->filename_opened, path.string());
    // The text stops after END, so the "!--!" line that closes the file is not part of what
    // GetProgramText returns.
    EXPECT_EQ(files->GetProgramText(), "Start-Block;1\nLed-Block#2;Start-Block;TYPE_10;1;OFF;0;0;0\nEND\n");
    EXPECT_NE(send_file().find("LED: 1,OFF,0,0,AFTER"), std::string::npos) << send_file();
}

TEST_F(CommandLine, AProgramThatCannotBeReadLeavesAnEmptyEditorWithTheMessage) {
    on_board("DORV");
    const auto path = write_file("car.qvtm", "not a program\n");
    auto& menu = engine::SceneObject::create("MainMenuLoader").add_component<MainMenuLoader>();
    menu.openedFilePath = path.string();
    start_files();
    harness.step(2);
    EXPECT_EQ(files->GetProgramText(), "");
    EXPECT_EQ(files->filename_opened, "");
    EXPECT_EQ(message(), "Could not open car.qvtm. The file is not a program.");
}

}  // namespace
