#pragma once
// The editor scene of the USB link tests with the generators on a block canvas, the compiling and
// compile-error panels and the desktop build, a fake controller on a pty and fake outside tools
// first on PATH. The builder is a real child process: waits for it have a deadline on the steady
// clock while the frames go on stepping the virtual clock.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BlockTree.h"
#include "FakeTools.h"
#include "codegen/Arduino_Mode_Code.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "link/tests/UsbLinkFixture.h"
#include "tools/DesktopBuild.h"

namespace build_test {

namespace fs = std::filesystem;
using testing_support::FakeTools;

inline std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DesktopBuildFixture : public usb_test::UsbLinkFixture {
protected:
    // The scene, with one board port whose fake controller answers as board.
    void editor(usb_test::Edition edition, testing_support::FakeController::Answers board) {
        build(edition, 1);
        fake(0).answers = std::move(board);
        // The port panel of the chosen board, whose slots the sketch configures.
        panels->slots = panels->slots_Dorv = panels->slots_Veka = panels->slots_Sarvento = harness.find("Panel_Animation/Slots");
        // The block canvas brings its own editor state; the link reads whichever is current.
        Functions::Instance = nullptr;
        tree = std::make_unique<testing_support::BlockTree>();
        program = &tree->canvas().add_component<Program>();
        program->Start_Block = &testing_support::BlockTree::record(tree->start());
        auto& code_view = engine::SceneObject::create("Code_View");
        code_view.add_component<Tusko_Code>();
        plain = &code_view.add_component<Arduino_Mode_Code>();
        generator = &tree->start().add_component<Generate_Arduino_Code>();

        auto& error = engine::SceneObject::create("Error_Messages_Handling");
        engine::SceneObject::create("Title", &error);
        compile_error = &engine::SceneObject::create("Message", &error).add_component<engine::ui::Text>();
        generator->Error_Message_Handling = &error.add_component<engine::ui::PanelAnimator>();

        auto& compiling = engine::SceneObject::create("Compiling_Panel");
        compiling_bar = &engine::SceneObject::create("Progress", &compiling).add_component<TolvarCommon::ProgressBarUI>();
        compiling_fill = &engine::SceneObject::create("Fill", &compiling).add_component<engine::ui::Image>();
        compiling_bar->sliderImage = compiling_fill;
        compiling.set_active(false);
        inventory->Compiling_Panel = &compiling;

        desktop = &engine::SceneObject::create("Desktop_Build").add_component<DesktopBuild>();
        harness.frames(1);
    }

    void generate() {
        tree->relink();
        program->Generate_Program();
        ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    }

    // Steps frames until the condition holds or seconds of real time have passed.
    bool run_until(const std::function<bool()>& condition, double seconds = 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness.frame(1.0 / 60.0);
        }
        return true;
    }

    // Runs the build to its end: the error panel or an answered upload.
    bool build_ends() {
        return run_until([this] {
            return !desktop->Building() && !hub->Upload_In_Progress() && !inventory->Sending_Panel->active_self();
        });
    }

    bool error_shown() const { return generator->Error_Message_Handling->get_bool("Open"); }
    std::string build_error() const { return compile_error->text(); }

    FakeTools tools{harness.root_folder() / "fake_tools"};
    std::unique_ptr<testing_support::BlockTree> tree;
    Program* program = nullptr;
    Arduino_Mode_Code* plain = nullptr;
    Generate_Arduino_Code* generator = nullptr;
    DesktopBuild* desktop = nullptr;
    engine::ui::Text* compile_error = nullptr;
    TolvarCommon::ProgressBarUI* compiling_bar = nullptr;
    engine::ui::Image* compiling_fill = nullptr;
};

}  // namespace build_test
