// The record's handlers that open a shared panel of the editor scene for the block.
#include "foundation/state/Inventory.h"
#include "foundation/services/LWX_Info.h"
#include "editor/Arduino_Element.h"
#include "editor/ColorPicker.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void Arduino_Element::Open_HUE_RGBBlock(engine::ui::Image& image) {
    engine::SceneObject* panel = Inventory::Instance ? Inventory::Instance->HUE_RGBColorBlock.get() : nullptr;
    // Without the scene's inventory or its panel the call only logs a warning; the picker's target
    // stays as it was.
    if (!panel) return engine::Log::warning("the colour panel is not in this scene");
    panel->set_active(true);
    // The picker's target is shared state, so each block that opens the panel takes it over; it is
    // set before the knob is placed.
    ColorPicker::RGB_Block_Image = &image;
    ColorPicker* picker = panel->get_component_in_children<ColorPicker>(true);
    if (!picker) return;
    const auto& at = RGB_Knob_Position();
    picker->Set_Knob_position(at[0], at[1], at[2], Knob_Visible());
}

void Arduino_Element::Show_LWX_Info() {
    engine::SceneObject* panel = Inventory::Instance ? Inventory::Instance->LWX_Info_Panel.get() : nullptr;
    if (!panel) return engine::Log::warning("the robot info panel is not in this scene");
    panel->set_active(true);
    LWX_Info* info = LWX_Info::instance ? LWX_Info::instance : panel->get_component_in_children<LWX_Info>(true);
    // The kind is passed as its enum number, so reordering Flowcontrols would change what is asked
    // for.
    if (info) info->Show_Info_Panel(static_cast<int>(Flowcontrol));
}
