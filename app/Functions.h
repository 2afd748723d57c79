#pragma once
// The editor scene's shared state: Arduino mode, which link is connected, the IR thresholds, the
// program-file extension of the chosen board and the action waiting for a save. It also routes the
// editor's device buttons to whichever link is connected, and carries the port, text and number
// helpers the generators and the block record use.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// Block model types (editor/), used by the block-tree section below.
class Block_ID;
class Arduino_Element;
class Drop_Slot;
enum class SlotType : int;

class Functions : public engine::Component {
public:
    static Functions* Instance;
    // The action to run once the save in progress is written (0 none, 1 quit, 2 open, 3 new, 4 home).
    static int Save_State;
    static std::string Opened_File_Path;

    // Scene references.
    engine::Ref<engine::SceneObject> Error_Panel;
    engine::Ref<engine::SceneObject> Drop_Content_Panel;
    engine::Ref<engine::SceneObject> android_programs_file_browser;

    bool calibrating = false;
    bool calibrating_magnetometer = false;
    int Where_Is_Connected = 0;
    int trying_to_connect = 0;
    std::vector<std::string> ir_thresholds;
    bool Simulator_Panel_Open = false;
    bool Ultrasonic_used = false;
    bool MPU6050_used = false;
    bool ColorSensor_used = false;
    bool Setup_Block_used = false;
    bool LWX_LineFollow_Block_used = false;
    int Servo_Counter = 0;
    bool Slider_Dragging = false;

    bool isConnected_USB() const { return _isConnected_USB; }
    void isConnected_USB(bool value) { _isConnected_USB = value; }
    bool isConnected_WIFI() const { return _isConnected_WIFI; }
    void isConnected_WIFI(bool value) { _isConnected_WIFI = value; }
    bool isConnected_BT() const { return _isConnected_BT; }
    void isConnected_BT(bool value) { _isConnected_BT = value; }
    bool Arduino_Mode() const { return _arduino_mode; }
    void Arduino_Mode(bool value) { _arduino_mode = value; }
    const std::string& File_extension() const { return _file_extension; }
    void File_extension(std::string value) { _file_extension = std::move(value); }

    // ---- Block tree: relinking and slot lookup ----
    // Recomputes every block's tree links (parent, next block, container, else branch, depth,
    // function), locks or frees each Previous dropdown and shows or hides each WITH linker. Forcing
    // a dropdown re-enters it through the dropdown's handler; the nested pass is harmless.
    void Set_Relationship();
    // The first slot of that type in the block's slot list (nullptr: none). A block attached to it
    // is the slot's child 1.
    static engine::SceneObject* Return_Slot(const Block_ID& block_id, SlotType type);
    // Whether a block hangs under the Start block.
    bool Any_Blocks_Connected() const;
    // The multi-selection. Loops, conditions and value blocks are never selected.
    std::vector<engine::Ref<engine::SceneObject>> selected_blocks;
    void Add_Selected_Block(engine::SceneObject& block, bool ctrl_pressed);
    void Deselect_Selected_Block(engine::SceneObject& block, bool ctrl_pressed);
    // ---- end of block tree ----

private:
    bool _isConnected_USB = false;
    bool _isConnected_WIFI = false;
    bool _isConnected_BT = false;
    bool _arduino_mode = false;
    std::string _file_extension;
};
