// The robot's readings in the robot scene as main builds it, connected to the fake robot on a pty:
// with each of the scene's panels open in turn, the readings lie over no control that a press
// could reach, and a press that lands on them stays theirs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeRobotUdp.h"
#include "RobotOnPty.h"
#include "foundation/state/Inventory.h"
#include "editor/Block_ID.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "robot/UDPClient.h"

namespace {

using engine::SceneObject;
using testing_support::EditorGestures;

bool within(const SceneObject* object, const SceneObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

// Whether a press, a drag, a drop or a wheel turn on the object does something.
bool takes_pointer(const SceneObject& object) {
    for (engine::Component* c : object.components())
        if (dynamic_cast<engine::ui::PointerDownHandler*>(c) || dynamic_cast<engine::ui::PointerClickHandler*>(c) ||
            dynamic_cast<engine::ui::BeginDragHandler*>(c) || dynamic_cast<engine::ui::DropHandler*>(c) ||
            dynamic_cast<engine::ui::ScrollHandler*>(c))
            return true;
    return false;
}

void collect_controls(SceneObject& object, std::vector<SceneObject*>& found) {
    if (!object.active_self()) return;
    if (takes_pointer(object) && engine::ui::rect_transform(object)) found.push_back(&object);
    for (SceneObject* child : object.children()) collect_controls(*child, found);
}

// The place of the first hit that is the object or lies inside it; -1 when none is.
int hit_index(const std::vector<engine::ui::RaycastHit>& hits, const SceneObject& object) {
    for (std::size_t i = 0; i < hits.size(); ++i)
        if (within(hits[i].object, object)) return static_cast<int>(i);
    return -1;
}

std::vector<engine::Vec2> grid(const engine::ui::Rect& r, int n) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            points.push_back({r.x + r.width * (i + 0.5f) / n, r.y + r.height * (j + 0.5f) / n});
    return points;
}

class RobotSceneCover : public ::testing::Test, protected robot_scene_test::RobotOnPty {
protected:
    SceneObject& readings() const { return harness.require("Editor_Canvas/Ports/Robot_Live_Panel"); }

    // Fails for each control the readings lie over, and for each point of the readings that a
    // press would pass through to something under them.
    void expect_readings_cover_nothing(const std::string& shown) {
        engine::ui::refresh_layout();
        const engine::ui::EventSystem& events = engine::ui::EventSystem::current();
        const SceneObject& panel = readings();
        const engine::ui::Rect area = engine::ui::rect_of(panel).screen_rect();
        std::vector<SceneObject*> controls;
        for (SceneObject* root : SceneObject::roots()) collect_controls(*root, controls);
        for (const SceneObject* control : controls) {
            if (within(control, panel)) continue;
            const engine::ui::Rect common = engine::ui::Rect::intersection(area, engine::ui::rect_of(*control).screen_rect());
            if (common.width <= 0 || common.height <= 0) continue;
            for (engine::Vec2 p : grid(common, 3)) {
                const auto hits = events.raycast_all(p);
                const int ours = hit_index(hits, panel), theirs = hit_index(hits, *control);
                EXPECT_FALSE(theirs >= 0 && ours >= 0 && ours < theirs) << "with " << shown << " the readings lie over " << control->path();
            }
        }
        for (engine::Vec2 p : grid(area, 6)) {
            const auto hits = events.raycast_all(p);
            ASSERT_GE(hit_index(hits, panel), 0) << "with " << shown << " a press at (" << p.x << ", " << p.y
                                                 << ") passes through the readings";
        }
    }
};

TEST_F(RobotSceneCover, TheReadingsCoverNoControlWithAnyPanelOpenAndKeepThePressesThatLandOnThem) {
    engine::SceneObject& forward = editor->drop_new("LWX_MoveForward-Block", EditorGestures::slot_of(editor->start(), SlotType::TYPE_10));
    editor->drop_new("LWX_TurnLeft-Block", EditorGestures::slot_of(forward, SlotType::TYPE_10));
    editor->settle();
    // The scan the Wi-Fi panel starts stays on this machine.
    engine::Settings::set_string(UDPClient::DISCOVERY_ADDRESS_SETTING, "127.0.0.1");
    engine::Settings::set_int(UDPClient::ROBOT_PORT_SETTING, testing_support::free_udp_port());
    engine::Settings::set_int(UDPClient::SCAN_PORT_SETTING, 0);
    ASSERT_TRUE(connect());
    harness.step(1);
    ASSERT_TRUE(readings().active_in_hierarchy());
    const Inventory& registry = *Inventory::Instance;
    const struct {
        const char* name;
        std::function<void()> open, close;
    } panels[] = {
        {"nothing open", [] {}, [] {}},
        {"the settings", [&] { editor->pointer().click("Robot_Controls/Controls/Settings_Button_Robot"); },
         [&] { editor->pointer().click("Robot_Settings/Robot_Settings_Panel/Close"); }},
        {"the Wi-Fi scan", [&] { editor->pointer().click("Robot_Controls/Controls/Wifi_Button_Robot"); },
         [&] { editor->pointer().click("Robot_Wifi/Robot_Wifi_Panel/Close"); }},
        {"the receive question", [&] { editor->pointer().click("Drop_Panel/Viewport/Robot_Receive/Receive"); },
         [&] { editor->pointer().click("Editor_Panels/Robot_Receive_Panel/Ask/Cancel"); }},
        {"the 3D robot", [&] { editor->pointer().click("Robot_3D/Robot_3D_Controls/Robot_3D_Button"); },
         [&] { editor->pointer().click("Robot_3D/Robot_3D_Controls/Robot_3D_Button"); }},
        {"the part picture", [&] { registry.LWX_Info_Panel->set_active(true); },
         [&] { editor->pointer().click("Robot_Info/LWX_Info_Panel/Close"); }},
        {"a block's settings", [&] { forward.get_component<Block_ID>()->show_panel(true, true); },
         [&] { forward.get_component<Block_ID>()->show_panel(false, true); }},
        {"the sending bar", [&] { editor->pointer().click("Editor_Canvas/Toolbar/Send"); }, [&] { harness.step(2); }},
    };
    for (const auto& panel : panels) {
        panel.open();
        harness.step(0.3);
        expect_readings_cover_nothing(panel.name);
        panel.close();
        harness.step(0.3);
    }

    // A press on the readings focuses nothing under them: typed digits change no field.
    editor->pointer().click(editor->pointer().center_of("Editor_Canvas/Ports/Robot_Live_Panel"));
    EXPECT_EQ(engine::ui::EventSystem::current().focused_input_field(), nullptr);
    for (const char* key : {UDPClient::DISCOVERY_ADDRESS_SETTING, UDPClient::ROBOT_PORT_SETTING, UDPClient::SCAN_PORT_SETTING})
        engine::Settings::delete_key(key);
}

}  // namespace
