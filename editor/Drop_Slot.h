#pragma once
// One connector of a block (a slot object), the canvas bin, or a port slot of the controller port
// panel. Child 0 of a slot object is its picture (or a placeholder named "empty"); a block
// attached to the slot is its child 1. A block's slot draws its picture, the glow of a place a
// dragged block would go, only while it is lit: of thousands of slots hardly one is.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/TriggerBox.h"

#include "SlotType.h"

namespace engine {
class SceneObject;
namespace ui {
class Image;
class Slider;
struct Sprite;
}  // namespace ui
}  // namespace engine

class Drop_Slot : public engine::Copyable<Drop_Slot>, public engine::ui::OverlapHandler {
public:
    SlotType slotType = SlotType::TYPE_10;
    engine::Ref<engine::ui::Image> slot_image;  // found when the slot starts
    engine::ui::Color initial_Color;            // restored after a hover highlight
    // The glow a block's slot shows while lit, drawn on child 0 then; none for slots whose
    // picture stands all the time.
    std::shared_ptr<const engine::ui::Sprite> lit_picture;
    bool isFull = false;
    // Which block tags the slot accepts.
    bool BlockF = false, BlockNum = false, BlockM = false, BlockBool = false, BlockVar = false;
    // Port-panel slots: the port's reading panel and its threshold sliders.
    engine::Ref<engine::SceneObject> sensor_reading_slot;
    engine::Ref<engine::ui::Slider> IR_Line_Slider;
    engine::Ref<engine::ui::Slider> IR_Object_Slider;
    std::string IR_Line_Value;    // hexadecimal text, as the controller reports line thresholds
    std::string IR_Object_Value;  // decimal text, as files, sliders and the link store it
    engine::Ref<engine::SceneObject> Parent;  // the block that owns the slot
    engine::Ref<engine::ui::Image> white_slot_image;
    // The bin's lid pictures: open while a loose block is held over it.
    std::shared_ptr<const engine::ui::Sprite> OpenBin;
    std::shared_ptr<const engine::ui::Sprite> ClosedBin;

    // Exact (case-sensitive) match of a block tag against the accepted tags.
    bool Check_For_Allowed_Slots(std::string_view slotString) const;
    // Full when the slot object holds more than its picture.
    void Check_SlotF_for_children();
    void Disable_Slot_Color();
    // Lights the slot as the place a dragged block would go, or puts it out.
    void light(bool on);
    // Set the reading panel's threshold sliders to the stored value / 100.
    void Set_IR_Line_Slider();
    void Set_IR_Object_Slider();

    void on_startup() override;
    void on_overlap_continues(engine::ui::TriggerBox& other) override;
    void on_overlap_ended(engine::ui::TriggerBox& other) override;
    void remap_references(const engine::CloneMap& map) override;
};
