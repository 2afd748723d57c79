#pragma once
// The controller-link hub of the editor scene: the board edition and device flags, the hardware
// revision and version texts of the connected controller, the frame writer every USB and Wi-Fi
// sender goes through, the port configuration codes and the link's small utilities.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "Helper.h"
#include "app/shared/BoardFlags.h"
#include "app/shared/SimulatorBlock_ID.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Dropdown;
}
namespace platform {
class SerialPort;
class TcpClient;
}  // namespace platform

// Hardware revision of the connected controller. NULL is a macro in C++, hence NULL_.
enum class _hardware_revision : int { NULL_ = 0, ORVAN = 1, TUSKOS = 2 };

class Manager : public engine::Component, public BoardFlags {
public:
    static Manager* Instance;
    // Kept across scenes and disconnects: the revision of the last controller that reported one.
    static _hardware_revision HARDWARE_VERSION;

    // Set on the scene object.
    SceneLoaded_Type sceneType = SceneLoaded_Type::PELTA;
    bool Force_Update_Screen = false;
    bool Force_Update_FW = false;

    // -1 none, 0 a board of the 8 MHz family, 1 the Sarvento board.
    int Device_Connected_Type = -1;
    bool isTouchScreen = false;

    // Scene references.
    engine::Ref<engine::ui::Dropdown> Languages_Drd;
    engine::Ref<engine::ui::Dropdown> GamePad_Ports_Combination;
    engine::Ref<engine::SceneObject> GamePad_Button;

    std::string fw_path;
    std::string fw_version_string = "N/A";
    std::string screen_version_string = "N/A";

    // A second hub destroys itself; the first copies the main menu's edition flags into its board
    // flags and publishes them (BoardFlags::Current).
    void on_startup() override;
    void on_first_frame() override;
    void on_destroy() override;

    // Frame sending. hex is a whole frame without its CRC; the CRC is appended low byte first and
    // the frame goes to the serial port when it is open, else to the socket when it is connected.
    // Safe to call from a connect thread: each transport serialises its writes.
    void Send_hex(const std::string& hex, platform::SerialPort* s_port, platform::TcpClient* mySocket);
    void Write_To_Stream(std::span<const std::uint8_t> bytes, platform::SerialPort* s_port,
                         platform::TcpClient* mySocket);

    // Hex text and bytes (std::invalid_argument on odd length or a non-hex digit).
    static std::vector<std::uint8_t> String_To_Byte_List(const std::string& text);
    static std::vector<std::uint8_t> String_To_Byte_Array(const std::string& text);
    static std::vector<std::uint8_t> HexStringToByteArray(const std::string& hex);
    static std::uint8_t String_To_Byte(const std::string& text);
    static std::string Reverse(const std::string& text);
    // One character per byte, the character's code equal to the byte value.
    static std::string HexString2Ascii(const std::string& hexString);

    static std::vector<std::string> GetPortName();
    // Empties the folder: deletes it with its contents, then creates it again.
    static void Create_Path(const std::filesystem::path& path);
    static void Check_Path(const std::filesystem::path& path);
    // Copies a folder tree; files whose extension contains "meta" are skipped, existing files are
    // overwritten. Throws std::filesystem::filesystem_error when the source is missing.
    static void DirectoryCopy(const std::filesystem::path& sourceDirName, const std::filesystem::path& destDirName,
                              bool copySubDirs);

    // The DORV drives one motor pair: the gamepad offers only "A-B".
    void Set_GamepadPorts_Dorv();

    void Set_Fw_version_string(const std::string& text) { fw_version_string = text; }
    const std::string& Get_Fw_version_string() const { return fw_version_string; }
    void Set_Screen_version_string(const std::string& text) { screen_version_string = text; }
    const std::string& Get_Screen_version_string() const { return screen_version_string; }

    // Port configuration. The code of one component for the port with that configuration label
    // (A, B, C, 1, 3, 2, 4), IR thresholds read from the port's slot.
    std::string Return_Slots_Components_Byte(SimulatorBlock_ID component, const std::string& port) const;
    // The 28 hex digits of the configuration frame (command 0x25) for the port panel's slots in
    // panel order A, B, C, 1, 2, 3, 4; the links put their frame header before it.
    std::string Configuration_Codes(const std::array<SimulatorBlock_ID, 7>& Slots_Components) const;
    // Port label of a reading index; the DORV edition's four ports are A, B, 1, 2.
    std::string Return_Port_Value(int index) const;
    static std::string Return_Port_Value_Data_logging(int index);
    // Two-digit port code of a port label, "NULL" for anything else.
    static std::string Return_Port_HEX(const std::string& label);
};
