#pragma once
// The editor scene's registry of panels, buttons, pictures and slot parents that the code opens,
// closes or fills. Everything is set when the scene is built; the code only reads it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class Canvas;
class CanvasGroup;
class Dropdown;
class Image;
class LineView;
class Slider;
class Text;
struct Sprite;
}  // namespace ui
}  // namespace engine
class Block_ID;
namespace TOLVARFileBrowser {
class FileBrowser;
}

class Inventory : public engine::Component {
public:
    static Inventory* Instance;
    using Object = engine::Ref<engine::SceneObject>;

    bool windowsTouch = false;

    // Canvas and Start block.
    engine::Ref<engine::ui::Canvas> MainPanelCanvas;
    engine::Ref<Block_ID> Start_Block;
    engine::Ref<engine::ui::CanvasGroup> Multitouch_Panel;

    // The file dialog the toolbar's commands open.
    engine::Ref<TOLVARFileBrowser::FileBrowser> TVLFileBrowser;

    // Toolbar panels and prompts.
    Object Settings_Panel, Save_From_Quit, Save_From_Open, Save_From_New, Save_From_Home, Save_From_Change, Report_Panel,
        About_Panel, HUE_RGBColorBlock;
    // The robot picture a robot block's info button opens.
    Object LWX_Info_Panel;
    // The robot scene's 3D view, and on its model the two connectors, each with one child per
    // port-panel kind, named as the kind.
    Object Simulator_3D, Simulator_3D_PortA, Simulator_3D_PortB;

    // Progress and mode panels.
    Object Compiling_Panel, Sending_Panel, Waiting_Panel, M_to_A_Panel, A_to_M_Panel, BT_Scan_Panel,
        BT_Scan_Results_Panel, Compiling_CopyAssets_panel, Receive_panel, Disable_While_Recording_Panel,
        RecoveryDFUPanel;

    // Sarvento play controls and readings.
    Object Play_Button_Sarvento, Stop_Button_Sarvento, Playing_Dots_Sarvento, Loading_Live_Readings,
        PlayingFromDevice_Panel, Replace_Program_Panel;

    // Code view: 0 Arduino code, 1 Python text.
    engine::Ref<engine::ui::Dropdown> Code_Choice;
    engine::Ref<engine::ui::LineView> Arduino_Code_Text, Python_Code_Text;

    // Connection display.
    Object Disconnect_Button;
    engine::Ref<engine::ui::Image> Device_Icon_Image, Simulator_Icon_Image;

    // Board pictures.
    std::shared_ptr<const engine::ui::Sprite> Blue_Dorv_Simulator_Sprite, Blue_Dorv_Sprite, Dorv_Sprite, Veka_Sprite,
        Sarvento_Sprite, Quillan_Sprite, Skarn_Sprite;

    // Connection panels.
    Object Connecting_Panel, Update_Firmware_Panel, Bluetooth_Update_Firmware_Panel;
    engine::Ref<engine::ui::Image> USB_GreenOn, USB_RedOn;
    Object USB_connect_Button, USB_IsConnected, USB_send_Button, USB_receive_Button;
    // The firmware-update panel of the robot or ESP32 controller and its pages, in the order they
    // follow; the robot's also has the installing and failure pages.
    Object LWX_FW_UpdatePanel, LWX_FW_UpdateExists, LWX_FW_UpdateBegin, LWX_FW_UpdateRunning, LWX_FW_UpdateInstalling,
        LWX_FW_UpdateFinished, LWX_FW_UpdateError, LWX_FW_RepairUtility;
    engine::Ref<engine::ui::Slider> LWX_FW_Update_PercentageSlider;

    // Dragging and slots.
    Object DraggedParent, SimulatorBlocks_Pool, ActionBlocks_Pool, SlotsParent_DORV, SlotsParent_VEKA,
        SlotsParent_SARVENTO, SlotsParent_Quillan;

    int IRSensitivityIndex() const { return _IRSensitivityIndex; }
    void IRSensitivityIndex(int value) { _IRSensitivityIndex = value; }

    void on_destroy() override;
    void on_startup() override;

private:
    int _IRSensitivityIndex = 0;
};
