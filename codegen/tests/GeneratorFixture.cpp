/*
 * Builds the small editor scene the generator tests share and lets them regenerate directly, past
 * the trigger and its gate.
 */
#include "GeneratorFixture.h"

#include <fstream>
#include <sstream>

#include "foundation/services/EditorSwitches.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"
#include "link/Manager.h"

GeneratorFixture::GeneratorFixture() {
    program = &tree.canvas().add_component<Program>();
    program->Start_Block = &testing_support::BlockTree::record(tree.start());
    tusko = &engine::SceneObject::create("Code_View").add_component<Tusko_Code>();
    trigger = &tree.start().add_component<Generate_Arduino_Code>();
    manager = &engine::SceneObject::create("Manager").add_component<Manager>();
}

// The switch is static, so a test that closed it would otherwise leave it closed for the next one.
GeneratorFixture::~GeneratorFixture() { EditorSwitches::allowGenerateCode = true; }

void GeneratorFixture::generate() {
    tree.relink();
    program->Generate_Program();
}

std::string GeneratorFixture::send_file() const {
    // A file not yet written reads as an empty string.
    std::ifstream in(harness.data_folder() / "send.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void GeneratorFixture::on_robot() { manager->_isQuillan = true; }
