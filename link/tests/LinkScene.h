#pragma once
// The editor-scene objects every controller link drives, for the links' tests: the hub, the port
// panel's slots and error panel, the connecting and sending panels, the shared state and the
// battery icon. Built inside a scene builder of the engine harness.
#include <string>
#include <vector>

#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "link/Battery.h"
#include "link/Manager.h"

namespace link_test {

// A component block on a port slot, where a drop puts it: the slot's first child.
inline engine::SceneObject& put_component_block(engine::SceneObject& slot) {
    auto& block = engine::SceneObject::create("Component", &slot);
    block.add_component<SimulatorBlock_DragHandler>();
    block.set_sibling_index(0);
    return block;
}

enum class Edition { Dorv, Veka, Sarvento };

struct LinkScene {
    Manager* hub = nullptr;
    Panel_Animation* panels = nullptr;
    Inventory* inventory = nullptr;
    Functions* functions = nullptr;
    Battery* battery = nullptr;
    engine::SceneObject* searching = nullptr;
    engine::SceneObject* not_found = nullptr;
    engine::ui::Text* error_text = nullptr;
    TolvarCommon::ProgressBarUI* progress = nullptr;
    engine::ui::Image* progress_fill = nullptr;
    // The battery animations started, in order.
    std::vector<std::string> animations;

    std::string message() const { return error_text->text(); }

    void build(Edition edition) {
        hub = &engine::SceneObject::create("Manager").add_component<Manager>();
        hub->_isDorv = edition == Edition::Dorv;
        hub->_isVeka = edition == Edition::Veka;
        hub->_isSarvento = edition == Edition::Sarvento;

        auto& panel_object = engine::SceneObject::create("Panel_Animation");
        panels = &panel_object.add_component<Panel_Animation>();
        auto& slot_set = engine::SceneObject::create("Slots", &panel_object);
        // Each slot has its label; a component block dropped on it becomes its first child.
        for (const char* port : {"A", "B", "C", "1", "2", "3", "4"}) {
            auto& slot = engine::SceneObject::create(std::string("port") + port, &slot_set);
            engine::SceneObject::create("Label", &slot).add_component<engine::ui::Text>();
        }
        panels->slots = panels->slots_Veka = panels->slots_Dorv = panels->slots_Sarvento = &slot_set;
        auto& error = engine::SceneObject::create("Error_Message_Panel", &panel_object);
        engine::SceneObject::create("Icon", &error);
        error_text = &engine::SceneObject::create("Message", &error).add_component<engine::ui::Text>();
        panels->error_message_Panel = &error.add_component<engine::ui::PanelAnimator>();

        auto& registry = engine::SceneObject::create("Inventory");
        inventory = &registry.add_component<Inventory>();
        auto& connecting = engine::SceneObject::create("Connecting_Panel", &registry);
        engine::SceneObject::create("Text", &connecting);
        searching = &engine::SceneObject::create("Searching", &connecting);
        not_found = &engine::SceneObject::create("Not_Found", &connecting);
        connecting.set_active(false);
        inventory->Connecting_Panel = &connecting;
        auto& sending = engine::SceneObject::create("Sending_Panel", &registry);
        progress = &engine::SceneObject::create("Progress", &sending).add_component<TolvarCommon::ProgressBarUI>();
        progress_fill = &engine::SceneObject::create("Fill", &sending).add_component<engine::ui::Image>();
        progress->sliderImage = progress_fill;
        sending.set_active(false);
        inventory->Sending_Panel = &sending;
        inventory->Update_Firmware_Panel = &engine::SceneObject::create("Update_Firmware_Panel", &registry);
        inventory->Update_Firmware_Panel->set_active(false);
        inventory->Disconnect_Button = &engine::SceneObject::create("Disconnect", &registry);

        functions = &engine::SceneObject::create("Functions").add_component<Functions>();

        auto& icon = engine::SceneObject::create("Battery");
        battery = &icon.add_component<Battery>();
        battery->image = &icon.add_component<engine::ui::Image>();
        battery->animator = &icon.add_component<engine::ui::PanelAnimator>();
        for (const char* state : {"BatteryIdleHigh", "BatteryWarning", "Disconnected"})
            battery->animator->add_state(state, 0.5, [this, state](engine::SceneObject&, float progress) {
                if (progress == 0) animations.push_back(state);
            });
    }
};

}  // namespace link_test
