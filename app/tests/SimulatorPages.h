/*
 * Fixture shared by the simulator page tests. A test calls open() first, since the other helpers
 * rely on the scene and page singletons it brings up, then choose(), optionally set_example(), and
 * a click on Start. Paths ending in a slash take a child's name directly.
 */
#pragma once
// The simulator window in a board's editor as a child reaches it: its tab slid down, the home
// page's robot, map and example choices, the player page's controls, and screenshots of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardEditor.h"
#include "SimulatorView.h"
#include "app/simulator/HomePageUI.h"
#include "app/simulator/WindowShelf.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Inventory.h"
#include "codegen/Tusko_Code.h"
#include "engine/core/Time.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Toggle.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/ProgramText.h"

namespace simulator_pages {

using simulator_view::kWindow;
const std::string kTitle = kWindow + "/Frame/UpperBorder";
const std::string kHome = kWindow + "/Frame/View/HomePage/";
const std::string kPlayer = kWindow + "/Frame/View/PlayerPage/";

class SimulatorPages : public ::testing::Test {
protected:
    void SetUp() override { engine::ui::Screen::set_size(1280, 800); }
    // Drawing and time scale are static engine state, so a screenshot or a speed button would
    // otherwise carry over into the next test.
    void TearDown() override {
        engine::render::CameraView::set_drawing(false);
        engine::Time::set_time_scale(1);
    }

    // A failed ASSERT here returns from open() only; the calling test runs on.
    void open(const std::string& board) {
        open_board_scene(harness, ui, board);
        harness.frames(2);
        ASSERT_TRUE(WindowShelf::Instance);
        ui.click(kWindow + "/SlideTab/SlideUpIcon");
        harness.frames(2);
        ASSERT_TRUE(HomePageUI::Instance);
    }
    // The robot goes first: the map list is hidden until one is chosen, and choosing one selects
    // its first map.
    void choose(const std::string& robot, const std::string& map) {
        ui.click(kHome + "RobotList/" + robot);
        ui.click(kHome + "MapList/" + map);
    }
    void set_example(bool on) { HomePageUI::Instance->exampleProgram->set_is_on(on); }
    // The load waits half a second, builds, and closes its waiting panel half a second later.
    void let_load_end() { harness.step(1.5); }
    // Joined in the layout of the example files, so the result compares directly with one. The
    // cast is unchecked and needs the editor's subclass as Instance.
    std::string canvas_program() const {
        auto* files = static_cast<File_Browser_Functions_Editor*>(File_Browser_Functions::Instance);
        return files->GetProgramText() + std::string(program_text::kTrailer) + "\n" + Tusko_Code::instance->Tusko_code;
    }
    // False also when only a parent is hidden, unlike prompt_up(), which reads the panel's own
    // flag.
    bool shown(const std::string& path) const { return harness.require(path).active_in_hierarchy(); }
    bool prompt_up() const { return Inventory::Instance->Replace_Program_Panel->active_self(); }
    std::vector<std::string> offered_maps() const {
        std::vector<std::string> names;
        for (engine::SceneObject* entry : harness.require(kHome + "MapList").children())
            if (entry->active_self()) names.push_back(entry->name());
        return names;
    }
    // Drawing stays on until TearDown.
    void shoot(const std::string& name) {
        engine::render::CameraView::set_drawing(true);
        harness.frames(1);
        simulator_view::screenshot(harness, name);
    }

    // Declared before ui, which is constructed from it.
    testing_support::EngineHarness harness{0.02};
    testing_support::UiDriver ui{harness};
};

}  // namespace simulator_pages
