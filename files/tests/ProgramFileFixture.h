#pragma once
// The editor scene as the program files see it: a canvas with its Start block and the generators,
// the shared panels with their message strip, a port panel with the seven port slots, and the
// program-file component. The assets are the repository's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BlockTree.h"
#include "EngineHarness.h"

class Generate_Arduino_Code;
class Manager;
class Panel_Animation;
class Program;
class Tusko_Code;
class File_Browser_Functions_Editor;
namespace engine {
class SceneObject;
}

class ProgramFileFixture : public ::testing::Test {
public:
    ProgramFileFixture();
    ~ProgramFileFixture() override;

    // Starts the program-file component (after the board is chosen).
    void start_files();
    // The board the editor works for.
    void on_board(const std::string& board, bool arduino_mode = false);

    // Blocks made in code hold what their panels would have stored: each panel shows its
    // record and its handlers store what it shows, as a load does.
    void set_in_panels();
    // Regenerates as saving does and answers the script.
    std::string regenerate();
    // The whole file text of the canvas program: groups, trailer, script.
    std::string file_text();
    std::string send_file() const;
    // Empties the canvas, reads the text back in as a load does (without its waits) and ends the
    // load; the removed blocks are gone afterwards.
    void reload(const std::string& text);
    // What the message strip shows ("" when it was never opened).
    std::string message() const;
    // The port-panel block in port slot "port"+label, or nullptr.
    engine::SceneObject* port_block(const std::string& label) const;
    std::filesystem::path write_file(const std::string& name, const std::string& text) const;

    testing_support::EngineHarness harness;
    testing_support::BlockTree tree;
    Program* program = nullptr;
    Tusko_Code* tusko = nullptr;
    Generate_Arduino_Code* trigger = nullptr;
    Manager* manager = nullptr;
    Panel_Animation* panels = nullptr;
    File_Browser_Functions_Editor* files = nullptr;
    engine::SceneObject* message_text = nullptr;
};
