#pragma once
// The configuration side of the port panel: the component of each slot in panel order, sent to
// the connected controller, and the reading widget each port shows while live readings run. It
// also tells the link where a port's IR thresholds are kept (the slot's Drop_Slot).
#include <array>
#include <string>

#include "foundation/services/SimulatorBlock_ID.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "link/PortPanelMirror.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class PanelAnimator;
}

class Simulator_Buttons : public engine::Component, public PortPanelMirror {
public:
    static Simulator_Buttons* Instance;

    std::array<SimulatorBlock_ID, 7> Slots_Components{};
    // One reading row per slot index, named "port" + label, each with a Sensor_Readings.
    engine::Ref<engine::SceneObject> slots_readings;
    // Where panel blocks wait while a program plays on the device or the panel is cleared.
    engine::Ref<engine::SceneObject> Saved_Port_Config, Backup_Advanced_Blocks;

    // Recording of the panel's virtual button presses into blocks at the end of the program.
    bool IsRecording = false;
    engine::Ref<engine::ui::PanelAnimator> Program_Led;
    double Touch_Duration = 0;  // seconds
    bool StartTimer = false;
    std::string block_name;
    engine::Ref<engine::SceneObject> start_block;
    engine::Ref<engine::SceneObject> DebugScreen;

    void on_startup() override;
    void on_first_frame() override;
    void on_frame() override;
    void on_destroy() override;

    void Recording();
    void Touched_Button_Down_2();
    // pressed: the virtual button released, normally the user interface's selected object.
    void Touched_Button_Up(const engine::SceneObject* pressed);
    void Touched_Button_Up();
    static std::string Return_Block_Name(const std::string& button);
    // The block, a wait of the press's length, the block again, at the end of the program.
    void Create_Block_In_Flow(const std::string& name);

    std::array<SimulatorBlock_ID, 7> Components() const override;
    // Reads the slots again and sends the configuration on the connected link.
    void Set_Slots_Components() override;
    // While the connected link runs live readings: each empty port hides its row, each port with a
    // readable component shows its widget.
    void Check_For_Sensor_Readings() override;

    // Live readings: each entry shown in its port's widget and reading record; a sensor the
    // controller reports disconnected leaves the panel with a message.
    void Show_Readings(const PortReadingsReply& reply, bool place_components) override;
    void Park_Components() override;
    void Restore_Components() override;
    void Clear_Live_Readings() override;
    void Set_IR_Threshold(const std::string& label, int threshold) override;
    void IR_Calibrated(const std::string& label, std::optional<int> threshold) override;

private:
    // The reading row of a port label, or nullptr.
    engine::SceneObject* reading_row(const std::string& label) const;
    void show_entry(const PortReading& entry);
    void push_ir_threshold(const PortReading& entry, const engine::SceneObject& slot) const;
    void take_off_disconnected(const PortReading& entry, engine::SceneObject& slot);
    void place_component(const PortReading& entry) const;
    // A block made from the editor's template, put at the end of the program; nullptr when the
    // template or the program's end is missing.
    engine::SceneObject* Init_Block_Created(const std::string& template_name);
    // Holder i of Saved_Port_Config, made when missing.
    engine::SceneObject* holder(std::size_t i);
};
