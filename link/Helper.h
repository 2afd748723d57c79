#pragma once
// State and small utilities shared by the controller links and their neighbours: the device the
// event-driven USB link identified, hand-offs between components, hex and text conversions, the
// buzzer's note table, the serial-port listing, port configuration codes and index maps.
#include <algorithm>
#include <array>
#include <memory>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "PortSlotThresholds.h"
#include "foundation/services/LinkState.h"
#include "foundation/services/SimulatorBlock_ID.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
namespace ui {
class Image;
struct Sprite;
}
}  // namespace engine

enum class QVT_Device : int { DORV = 0, VEKA = 1, SARVENTO = 2 };
// Hardware revisions 1 and 2 of the controller boards. NULL is a macro in C++, hence NULL_.
enum class Hardware_Version : int { NULL_ = 0, QZ = 1, YQ = 2 };
enum class SceneLoaded_Type : int {
    PELTA = 0, RUVO = 1, SELK = 2, TIRN = 3, WUMB = 4, DORV = 5, VEKA = 6, SARVENTO = 7, Quillan = 8,
};

class Helper {
public:
    // Device state of the event-driven USB link; these live for the whole run.
    static QVT_Device ConnectedDeviceType;
    static Hardware_Version ConnectedDeviceHWVersion;
    static std::optional<std::string> ConnectedDeviceFWVersion;
    static std::optional<std::string> OnlineFWVersion;
    static std::optional<std::string> ManualProgramReceivedText;
    // Millivolts, whatever the name says.
    static int BatteryPercentage;
    static SceneLoaded_Type SceneType;
    static int colorSensorChoice;
    // The swatch the robot's next live reading tints with the chosen colour sensor's colour.
    static engine::Ref<engine::ui::Image> colorSensorImage;
    static bool waitingColorFromLiveReading;
    // Note name and frequency in Hz, in table order.
    static const std::vector<std::pair<std::string, int>> NotesDictionary;
    // Where the port panel's slot thresholds are read; unset until a port panel exists.
    static PortSlotLookup Port_Slot_Thresholds;

    // Device state.
    static bool SetConnectedDeviceType(const std::string& deviceName);
    static void SetConnectedDeviceHardwareVersion(const std::string& hwVersion);

    // Conversions.
    static std::string ByteArrayToHex(std::span<const std::uint8_t> byteArray);
    static std::string ByteArrayToAscii(std::span<const std::uint8_t> byteArray);
    // Hex text to bytes; empty, with the refusal logged, for text of odd length or with a
    // character that is not a hex digit.
    static std::optional<std::vector<std::uint8_t>> String_To_Byte_List(const std::string& byteText);
    static std::optional<std::vector<std::uint8_t>> String_To_Byte_Array(const std::string& byteText);
    static std::string Byte_To_Binary(std::uint8_t n, int totalWidth);
    static bool TextComparer(const std::string& a, const std::string& b);
    template <class T>
    static std::vector<T> Subsequence(std::span<const T> arr, std::size_t startIndex, std::size_t length) {
        if (startIndex >= arr.size()) return {};
        const std::size_t count = std::min(length, arr.size() - startIndex);
        return std::vector<T>(arr.begin() + static_cast<std::ptrdiff_t>(startIndex),
                              arr.begin() + static_cast<std::ptrdiff_t>(startIndex + count));
    }

    // Notes of the buzzer.
    static int ReturnFrequency(const std::string& note);
    static std::optional<std::string> Frequency_To_Note(int freq);

    // Serial ports that may be controllers: real serial devices plus the ports listed in the
    // setting "serial_ports_extra" (";"-separated).
    static std::vector<std::string> GetPorts();

    // Port configuration of the newer port panel: four hex digits for the component in a slot.
    static std::string Return_Slots_Components_Byte(SimulatorBlock_ID block_id, const std::string& port);
    // The code table both port panels share: type byte and parameter byte as four hex digits.
    static std::string Component_Code(SimulatorBlock_ID component, std::uint8_t ir_line_threshold,
                                      std::uint8_t ir_object_threshold);
    // The thresholds of the slot "port" + label, parsed (the line threshold is hexadecimal text,
    // the obstacle threshold decimal, else hexadecimal, and held to 0..100); fresh-slot values
    // when the slot is missing or a text is no number.
    static std::uint8_t IR_Line_Threshold_Of(const std::string& slot_label);
    static std::uint8_t IR_Object_Threshold_Of(const std::string& slot_label);

    // The configuration text of the port panel's seven slots (configuration order A, B, C, 1, 3,
    // 2, 4 from slots 0, 1, 2, 3, 4, 5, 6), kept in LinkState::ConfigurationString and announced.
    static std::string SetConfigurationString(const std::array<SimulatorBlock_ID, 7>& SlotsComponents);

    // Index maps.
    static std::uint8_t GetRJPort(int i);
    static std::uint8_t GetRJType(SimulatorBlock_ID blockID);
    static int GetRJPortESP32(int i);
    static int GetCorrectLiveReadingChildIndex(int val, bool reverse);
    static int GetLiveReadingSensorIndex(int val);

    // Scene utilities.
    // The port slot set of the hub's scene type, or nullptr.
    static engine::SceneObject* GetSlotsParent();
    // The picture of the chosen board, by the hub's edition flags; nullptr when none is chosen.
    static std::shared_ptr<const engine::ui::Sprite> GetDeviceSprite();
    static void DisableChildren(engine::SceneObject& parent);
    // Runs on the caller's component: waits delay seconds, then calls callback once.
    static engine::Routine WaitToExecute(double delay, std::function<void()> callback);
};
