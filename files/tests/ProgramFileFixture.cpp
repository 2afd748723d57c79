/*
 * Builds an editor scene in memory so that tests can write a block program to text and read it
 * back. The constructor creates the shared objects and keeps pointers to them, while files stays
 * null until start_files runs. A test therefore calls on_board, then start_files, and only then
 * uses file_text or reload. Text leaves through regenerate and file_text and comes back through
 * reload, all working on the one canvas held by tree.
 */
#include "ProgramFileFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "foundation/services/EditorSwitches.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/localization/PhraseStore.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Commands_Inventory.h"
#include "engine/ui/InputField.h"
#include "editor/Start_Flow_Arduino.h"
#include "engine/core/SceneObject.h"
#include "BlockRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/ProgramText.h"
#include "link/Manager.h"
#include "sim/Simulator_Ports.h"

ProgramFileFixture::ProgramFileFixture() {
    // The variable belongs to the whole process, so the destructor removes it again for later
    // tests.
    setenv("ZUZADOZO_ASSETS_DIR", ZZ_ASSETS_DIR, 1);
    PhraseStore::instance().load_folder(std::filesystem::path(ZZ_ASSETS_DIR) / "Phrases");
    manager = &engine::SceneObject::create("Manager").add_component<Manager>();
    program = &tree.canvas().add_component<Program>();
    program->Start_Block = &testing_support::BlockTree::record(tree.start());
    tusko = &engine::SceneObject::create("Code_View").add_component<Tusko_Code>();
    trigger = &tree.start().add_component<Generate_Arduino_Code>();
    tree.canvas().add_component<Start_Flow_Arduino>();
    // As in the editor scene, the canvas's root is a canvas, so the blocks' own ones nest in it.
    tree.canvas().root().add_component<engine::ui::Canvas>();
    testing_support::add_block_registry();
    // The message strip: child 1 carries the text.
    engine::SceneObject& strip = engine::ui::create_ui_object("Error_Message_Panel");
    engine::ui::create_ui_object("Icon", &strip);
    message_text = &engine::ui::create_ui_object("Message", &strip);
    message_text->add_component<engine::ui::Text>();
    auto& animator = strip.add_component<engine::ui::PanelAnimator>();
    panels = &engine::SceneObject::create("Panel_Animation").add_component<Panel_Animation>();
    panels->error_message_Panel = &animator;
    // The editor's own port panel, with the seven ports A, B, C, 1 to 4 of the VEKA board.
    build_simulator_ports(engine::ui::create_ui_object("Ports", &tree.port_panel()), *panels, *Inventory::Instance,
                          tree.functions(), false);
    // port_block searches below this pointer, so it has to name a set of slots before a test asks
    // for a port.
    panels->slots = panels->slots_Veka;
    panels->slots->set_active(true);
}

ProgramFileFixture::~ProgramFileFixture() {
    // reload turns this shared switch off, and it outlives the fixture. Setting it here keeps one
    // test from leaving it off for the next.
    EditorSwitches::allowGenerateCode = true;
    unsetenv("ZUZADOZO_ASSETS_DIR");
}

void ProgramFileFixture::on_board(const std::string& board, bool arduino_mode) {
    // The names are compared exactly, capitals included, so "DORV" sets the first flag and clears
    // the other three. An unknown name clears all four.
    manager->_isDorv = board == "DORV";
    manager->_isVeka = board == "VEKA";
    manager->_isSarvento = board == "Sarvento";
    manager->_isQuillan = board == "Quillan";
    tree.functions().Arduino_Mode(arduino_mode);
}

void ProgramFileFixture::start_files() {
    // One frame is run after the component is added, so that start-up work waiting for a frame is
    // done before the test goes on.
    files = &engine::SceneObject::create("File_Browser_Functions").add_component<File_Browser_Functions_Editor>();
    harness.frames(1);
}

void ProgramFileFixture::set_in_panels() {
    tree.relink();
    for (Block_ID* block : tree.canvas().get_components_in_children<Block_ID>(true)) {
        block->Set_Properties();
        // Blocks without a record are skipped, and only number blocks go on to the steps below.
        const Arduino_Element* record = block->ardElement.get();
        if (!record || record->Flowcontrol != Flowcontrols::Number) continue;
        // What a child types into a number's own field.
        if (auto* field = block->object().get_component_in_children<engine::ui::InputField>(true))
            field->set_text_without_notify(record->InputFieldNumber());
        // The field was filled without notifying its listeners, so the handler is called by hand
        // to take over the number shown.
        block->get_component<Arduino_DragHandeler>()->Assign_Properties(Flowcontrols::Number);
    }
    tree.relink();
}

std::string ProgramFileFixture::regenerate() {
    tree.relink();
    program->Generate_Program();
    // An EXPECT lets the test run on, so after stale outputs the script is still returned, with
    // the failure recorded beside it.
    EXPECT_FALSE(program->outputs_stale()) << program->stale_reason();
    return tusko->Tusko_code;
}

std::string ProgramFileFixture::file_text() {
    // Called for its effect, since it refreshes tusko->Tusko_code, which ends the text built on
    // the next line.
    regenerate();
    return files->GetProgramText() + std::string(program_text::kTrailer) + "\n" + tusko->Tusko_code;
}

std::string ProgramFileFixture::send_file() const {
    // A send.txt that cannot be opened gives an empty string and no error, so a caller comparing
    // two results should know that the file was written.
    std::ifstream in(harness.data_folder() / "send.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ProgramFileFixture::reload(const std::string& text) {
    // The two frames let the removed blocks disappear before new ones are read in; otherwise old
    // and new could stand on the canvas together.
    files->Clear_Blocks(0);
    harness.frames(2);
    EditorSwitches::allowGenerateCode = false;
    // The result is empty on success; otherwise it holds the line and detail for the test's
    // message, and the load is still ended below.
    const auto failure = files->Read_Program_Text(text);
    EXPECT_FALSE(failure) << (failure ? "line " + std::to_string(failure->line) + ": " + failure->detail : "");
    files->Open_File_Ending();
    harness.step(1.2);
}

std::string ProgramFileFixture::message() const {
    auto* text = message_text->get_component<engine::ui::Text>();
    return text ? text->text() : "";
}

engine::SceneObject* ProgramFileFixture::port_block(const std::string& label) const {
    // Label "A" looks for the child "portA". A missing slot, an empty slot, or a first child whose
    // name lacks "@Simulator" all give nullptr; further children are not looked at.
    engine::SceneObject* slot = panels->slots->find_child("port" + label);
    if (!slot || slot->child_count() == 0) return nullptr;
    engine::SceneObject& first = slot->child(0);
    return first.name().find("@Simulator") != std::string::npos ? &first : nullptr;
}

std::filesystem::path ProgramFileFixture::write_file(const std::string& name, const std::string& text) const {
    const auto path = harness.root_folder() / name;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
