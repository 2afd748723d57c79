#pragma once
// The editor scene's shared state: Arduino mode, which link is connected, the IR thresholds, the
// program-file extension of the chosen board and the action waiting for a save. It also routes the
// editor's device buttons to whichever link is connected, and carries the port, text and number
// helpers the generators and the block record use.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace engine {
class SceneObject;
namespace ui {
class PanelAnimator;
class Toggle;
}  // namespace ui
}  // namespace engine
class Generate_Arduino_Code;
namespace TOLVARFileBrowser {
class FBSettingsSO;
}

class Functions : public engine::Component {
public:
    static Functions* Instance;
    // The action to run once the save in progress is written (0 none, 1 quit, 2 open, 3 new, 4 home,
    // 5 the change waiting in Change_After_Save).
    static int Save_State;
    static std::string Opened_File_Path;

    engine::Ref<engine::SceneObject> Error_Panel;
    // The generated-code view.
    engine::Ref<engine::SceneObject> Arduino_Code;
    std::vector<engine::ui::DropdownOption> functions_dropdown_options;
    std::vector<engine::ui::DropdownOption> variables_dropdown_options;
    // The canvas content; every block of the program lives under it.
    engine::Ref<engine::SceneObject> Drop_Content_Panel;
    engine::Ref<engine::SceneObject> Scroll_Content;
    engine::Ref<Generate_Arduino_Code> generate_arduino;
    bool calibrating = false;
    bool calibrating_magnetometer = false;
    // The link that last completed a connection: 1 USB, 2 Wi-Fi.
    int Where_Is_Connected = 0;
    // The link of the current or last connection attempt: 0 USB serial, 1 Wi-Fi.
    int trying_to_connect = 0;
    // IR obstacle threshold per port, decimal text, indexed as Return_Port_Index gives.
    std::vector<std::string> ir_thresholds;
    engine::Ref<engine::ui::Toggle> Arduino_Mode_Toggle;
    bool Simulator_Panel_Open = false;
    bool Ultrasonic_used = false;
    bool MPU6050_used = false;
    bool ColorSensor_used = false;
    bool Setup_Block_used = false;
    bool LWX_LineFollow_Block_used = false;
    int Servo_Counter = 0;
    bool Slider_Dragging = false;
    engine::Ref<engine::SceneObject> android_programs_file_browser;

    bool isConnected_USB() const { return _isConnected_USB; }
    void isConnected_USB(bool value) { _isConnected_USB = value; }
    bool isConnected_WIFI() const { return _isConnected_WIFI; }
    void isConnected_WIFI(bool value) { _isConnected_WIFI = value; }
    bool isConnected_BT() const { return _isConnected_BT; }
    void isConnected_BT(bool value) { _isConnected_BT = value; }
    bool Any_Link_Connected() const { return _isConnected_USB || _isConnected_WIFI || _isConnected_BT; }
    bool Arduino_Mode() const { return _arduino_mode; }
    void Arduino_Mode(bool value) { _arduino_mode = value; }
    const std::string& File_extension() const { return _file_extension; }
    void File_extension(std::string value) { _file_extension = std::move(value); }

    void on_destroy() override;
    void on_startup() override;
    void on_first_frame() override;

    // Arduino mode and the thresholds.
    void Toggle_Arduino_Mode();
    void Switch_Mode();
    void Reset_IR_Thresholds();
    // The port's position in configuration order ("A" 0, "B" 1, "C" 2, "1" 3, "3" 4, "2" 5,
    // "4" 6); anything else -1.
    static int Return_Port_Index(const std::string& port);
    // Every port whose slot holds no IR obstacle sensor falls back to "100"; position gets value.
    void Set_IR_Threshold_Array(int position, const std::string& value);
    static void Play_Open_Panel(engine::ui::PanelAnimator& animator);
    static void Play_Close_Panel(engine::ui::PanelAnimator& animator);
    // The board's program-file extension, from the link hub's board flags and Arduino mode.
    static std::optional<std::string> Extension_For_Board(bool arduino_mode);

    // Device requests, each sent to the connected link (USB over Wi-Fi over Bluetooth).
    void Stop_Connecting();
    void Disconnect();
    void USBConnect();
    void ConnectToDevice();
    void OpenReceiveProgramPanel();
    void Get_Auto_Config();
    void Calibrate_IR_Sensors(engine::SceneObject& port);
    void Calibrate_Magnetometer_Sensors();
    void Set_Global_Port_Calibrated(engine::SceneObject& port);
    void Start_Simulator_Reading();
    void Stop_Simulator_Reading();
    void Stop_Sending();
    // The Sarvento board's own stored program; nothing happens without a link.
    void Play_Sarvento_Program();
    void Stop_Sarvento_Program();
    // The web page about the Sarvento board in the browser; its address is the setting
    // "Arduino_Info_Address" (only a web address is opened).
    void Open_Arduino_Info();
    void Receive_Program();

    // The load and save dialogs' settings (the file commands are files/FileCommands.h).
    std::shared_ptr<TOLVARFileBrowser::FBSettingsSO> PCLoadSettings, PCSaveSettings;
    // Which browser the Open prompt leads to: the cloud's when "Open from the cloud" asked, the
    // file dialog when the toolbar's Open did.
    bool Open_From_Cloud = false;
    // A change that starts the editor again (the Arduino-mode switch, another language): it waits
    // here while the prompt Save_From_Change asks, and runs after the save (Yes) or at once (No);
    // Cancel drops it (files/FileCommands.h).
    std::function<void()> Change_After_Save;

    static bool Check_If_Installed(const std::string& name);
    // Removes the programs pulled from a phone from the streaming-assets folder.
    static void Delete_Temp_Folder();

    // Port, text and number helpers.
    static std::string Return_Port_String(const std::string& port);
    static std::string Return_Port_String_Port(const std::string& port);
    static std::string Return_Led_State_String(const std::string& state);
    std::string Return_Slots_Array() const;
    // The threshold at that position of ir_thresholds; "100" outside them.
    std::string Find_IR_Threshold(int position) const;
    bool Check_If_Ultrasonic_In_Slots() const;
    // Whether any slot of the port panel holds a component.
    bool Check_If_Anything_In_Slots() const;
    static std::string Get_English_Word(const std::string& word);
    static std::string Translate_Word(const std::string& word);
    // Pairs of hexadecimal digits read as ASCII bytes; nothing for an odd length or a bad digit.
    static std::optional<std::string> GetStringFromAsciiHex(const std::string& hex);
    static std::string ToStringCult(int value);
    static std::string ToStringCult(float value);
    // "." is the decimal point under every regional setting; "1,5" is refused
    // (std::invalid_argument; std::out_of_range when too large).
    static float FloatParse(const std::string& text);
    static int IntParse(const std::string& text);

    // The block tree's relinking (editor/ProgramTree.h) keeps the hierarchy version it relinked.
    std::optional<std::uint64_t> relinked_hierarchy;
    // The multi-selection (editor/ProgramTree.h). Loops, conditions and value blocks are never selected.
    std::vector<engine::Ref<engine::SceneObject>> selected_blocks;



private:
    // Tunes the generated-code view's scrolling, 1.5 s after start.
    void u();
    // The port-panel slot read for a position: on the Sarvento and VEKA boards the panel shows the
    // ports in panel order, so slots 4 and 5 are read the other way round.
    static std::size_t port_panel_slot(std::size_t position);

    bool _isConnected_USB = false;
    bool _isConnected_WIFI = false;
    bool _isConnected_BT = false;
    bool _arduino_mode = false;
    std::string _file_extension;
};
