/*
 * Holds the device state and small conversions that the controller links share. The state is
 * static, so one set of values serves the whole program. A port configuration is built by
 * SetConfigurationString, which asks Return_Slots_Components_Byte for each slot; that picks the
 * thresholds and lets Component_Code make the four hex digits. Slot thresholds come through the
 * Port_Slot_Thresholds lookup and fall back to the defaults of PortSlotThresholds.
 */
#include "Helper.h"

#include <cctype>
#include <charconv>

#include "HexText.h"
#include "foundation/services/LinkState.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "foundation/services/PortOrder.h"
#include "Manager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "platform/SerialPortList.h"

QVT_Device Helper::ConnectedDeviceType = QVT_Device::DORV;
Hardware_Version Helper::ConnectedDeviceHWVersion = Hardware_Version::NULL_;
std::optional<std::string> Helper::ConnectedDeviceFWVersion;
std::optional<std::string> Helper::OnlineFWVersion;
std::optional<std::string> Helper::ManualProgramReceivedText;
int Helper::BatteryPercentage = 0;
// Separate from the sceneType of Manager, which GetSlotsParent reads; SetConnectedDeviceType
// compares against this one.
SceneLoaded_Type Helper::SceneType = SceneLoaded_Type::PELTA;
int Helper::colorSensorChoice = 0;
engine::Ref<engine::ui::Image> Helper::colorSensorImage;
bool Helper::waitingColorFromLiveReading = false;
PortSlotLookup Helper::Port_Slot_Thresholds;

// Fixed as the boards play them: some pitches are rounded and some cut (830, 987, 1046).
const std::vector<std::pair<std::string, int>> Helper::NotesDictionary = {
    {"OFF", 0},        {"C5", 523},   {"C#5/Db5", 554}, {"D5", 587},   {"D#5/Eb5", 622},
    {"E5", 659},       {"F5", 698},   {"F#5/Gb5", 740}, {"G5", 784},   {"G#5/Ab5", 830},
    {"A5", 880},       {"A#5/Bb5", 932}, {"B5", 987},   {"C6", 1046},  {"C#6/Db6", 1108},
    {"D6", 1174},      {"D#6/Eb6", 1244}, {"E6", 1318}, {"F6", 1397},  {"F#6/Gb6", 1480},
    {"G6", 1568},      {"G#6/Ab6", 1661}, {"A6", 1760}, {"A#6/Bb6", 1864}, {"B6", 1975},
};

namespace {

std::string upper_ascii(std::string text) {
    // std::toupper is undefined for negative values other than EOF, so a char above 0x7F has to
    // pass through unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

std::optional<int> parse_whole(const std::string& text, int base) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    // The whole text must be one number: "2A" gives 42 in base 16, but in base 10 parsing stops at
    // the A and the result is empty. Spaces, a leading + or 0x, and overflow are refused too.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<std::uint8_t> as_byte(std::optional<int> value) {
    if (!value || *value < 0 || *value > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

PortSlotThresholds thresholds_of(const std::string& slot_label) {
    if (Helper::Port_Slot_Thresholds)
        if (auto found = Helper::Port_Slot_Thresholds("port" + slot_label)) return *found;
    return {};
}

}  // namespace

// Ignores case and takes the first match in the order DORV, SARVENTO, VEKA. The type is stored
// even when the scene does not fit and the result is false; an unknown name stores nothing, so the
// previous type stays.
bool Helper::SetConnectedDeviceType(const std::string& deviceName) {
    const std::string name = upper_ascii(deviceName);
    if (contains(name, "DORV")) {
        ConnectedDeviceType = QVT_Device::DORV;
        return SceneType == SceneLoaded_Type::PELTA || SceneType == SceneLoaded_Type::RUVO ||
               SceneType == SceneLoaded_Type::SELK;
    }
    if (contains(name, "SARVENTO")) {
        ConnectedDeviceType = QVT_Device::SARVENTO;
        return SceneType == SceneLoaded_Type::WUMB;
    }
    if (contains(name, "VEKA")) {
        ConnectedDeviceType = QVT_Device::VEKA;
        return SceneType == SceneLoaded_Type::TIRN;
    }
    return false;
}

// Unlike the device name, the revision is matched with its case, and text without a known revision
// sets NULL_ instead of keeping the old value.
void Helper::SetConnectedDeviceHardwareVersion(const std::string& hwVersion) {
    if (contains(hwVersion, "REV_A.0")) ConnectedDeviceHWVersion = Hardware_Version::QZ;
    else if (contains(hwVersion, "REV_B.0")) ConnectedDeviceHWVersion = Hardware_Version::YQ;
    else if (contains(hwVersion, "REV_C.0")) ConnectedDeviceHWVersion = Hardware_Version::QZ;
    else if (contains(hwVersion, "REV_F.0")) ConnectedDeviceHWVersion = Hardware_Version::YQ;
    else ConnectedDeviceHWVersion = Hardware_Version::NULL_;
}

std::string Helper::ByteArrayToHex(std::span<const std::uint8_t> byteArray) {
    std::string text;
    for (std::uint8_t b : byteArray) {
        const std::uint8_t one[1] = {b};
        text += HexText::from_bytes(one);
        text += ' ';
    }
    return text;
}

std::string Helper::ByteArrayToAscii(std::span<const std::uint8_t> byteArray) {
    std::string text;
    for (std::uint8_t b : byteArray) {
        // A zero byte becomes character 1, so the text holds no NUL that would end it early where
        // it is read as a C string.
        text += b == 0 ? '\x01' : static_cast<char>(b);
        text += ' ';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Helper::String_To_Byte_List(const std::string& byteText) {
    auto bytes = HexText::to_bytes(byteText);
    if (!bytes)
        engine::Log::error(byteText.size() % 2 != 0 ? std::string("The binary key cannot have an odd number of digits")
                                                    : "Not hexadecimal text: \"" + byteText + "\"");
    return bytes;
}

std::optional<std::vector<std::uint8_t>> Helper::String_To_Byte_Array(const std::string& byteText) {
    return String_To_Byte_List(byteText);
}

// Bits come out lowest first, so each goes in front of the others. 5 at width 8 gives "00000101";
// at width 2 it gives "101", as nothing is cut. Zero never enters the loop, hence the single digit
// added after it.
std::string Helper::Byte_To_Binary(std::uint8_t n, int totalWidth) {
    std::string bits;
    for (int value = n; value > 0; value >>= 1) bits.insert(bits.begin(), (value & 1) ? '1' : '0');
    if (bits.empty()) bits.push_back('0');
    const int padding = totalWidth - static_cast<int>(bits.size());
    return padding > 0 ? std::string(static_cast<std::size_t>(padding), '0') + bits : bits;
}

bool Helper::TextComparer(const std::string& a, const std::string& b) { return upper_ascii(a) == upper_ascii(b); }

// The name must match the whole entry, so "C#5" does not find "C#5/Db5". An unknown name gives 0,
// the same as "OFF".
int Helper::ReturnFrequency(const std::string& note) {
    for (const auto& [name, hz] : NotesDictionary)
        if (name == note) return hz;
    return 0;
}

// Needs the exact table value: 830 gives "G#5/Ab5", 831 gives nothing and 0 gives "OFF".
std::optional<std::string> Helper::Frequency_To_Note(int freq) {
    for (const auto& [name, hz] : NotesDictionary)
        if (hz == freq) return name;
    return std::nullopt;
}

std::vector<std::string> Helper::GetPorts() {
    std::vector<std::string> names;
    for (const auto& port : platform::SerialPortList::list(engine::Settings::get_string("serial_ports_extra")))
        names.push_back(port.device);
    return names;
}

std::string Helper::Component_Code(SimulatorBlock_ID component, std::uint8_t ir_line_threshold,
                                   std::uint8_t ir_object_threshold) {
    auto code = [](std::uint8_t type, std::uint8_t parameter) {
        const std::uint8_t bytes[2] = {type, parameter};
        return HexText::from_bytes(bytes);
    };
    // The thresholds enter the code for the two IR types only: IRObject with 0x2A gives "012A".
    // MPU6050 and Compass share "0600", and an id without a case gives "FD00".
    switch (component) {
        case SimulatorBlock_ID::Led: return code(0x00, 0x00);
        case SimulatorBlock_ID::Motor: return code(0x09, 0x00);
        case SimulatorBlock_ID::SimpleTouchSensor: return code(0x03, 0x00);
        case SimulatorBlock_ID::IRLine: return code(0x02, ir_line_threshold);
        case SimulatorBlock_ID::IRObject: return code(0x01, ir_object_threshold);
        case SimulatorBlock_ID::Servo180: return code(0x07, 0x5A);
        case SimulatorBlock_ID::ColorSensor: return code(0x05, 0x01);
        case SimulatorBlock_ID::Ultrasonic: return code(0x04, 0x00);
        case SimulatorBlock_ID::MPU6050:
        case SimulatorBlock_ID::Compass: return code(0x06, 0x00);
        case SimulatorBlock_ID::Servo360: return code(0x0A, 0x00);
        default: return code(0xFD, 0x00);
    }
}

std::uint8_t Helper::IR_Line_Threshold_Of(const std::string& slot_label) {
    const PortSlotThresholds fresh;
    const auto value = as_byte(parse_whole(thresholds_of(slot_label).IR_Line_Value, 16));
    // The default text must itself be hex from 0 to FF, because its parsed result is dereferenced
    // without a check.
    return value ? *value : *as_byte(parse_whole(fresh.IR_Line_Value, 16));
}

std::uint8_t Helper::IR_Object_Threshold_Of(const std::string& slot_label) {
    // Whatever the slot holds, the code keeps exactly two hex digits: a threshold is 0..100.
    auto parse = [](const std::string& text) -> std::optional<std::uint8_t> {
        // Decimal goes first, so "10" means 10, while "2A" fails as decimal and gives 42 as hex.
        // The clamp then turns "150" into 100 and "-5" into 0.
        std::optional<int> value = parse_whole(text, 10);
        if (!value) value = parse_whole(text, 16);
        if (!value) return std::nullopt;
        return static_cast<std::uint8_t>(std::clamp(*value, 0, 100));
    };
    const auto value = parse(thresholds_of(slot_label).IR_Object_Value);
    return value ? *value : *parse(PortSlotThresholds{}.IR_Object_Value);
}

std::string Helper::Return_Slots_Components_Byte(SimulatorBlock_ID block_id, const std::string& port) {
    // The newer port panel configures obstacle sensors with a fixed threshold of 42.
    const std::uint8_t line = block_id == SimulatorBlock_ID::IRLine ? IR_Line_Threshold_Of(port) : 0;
    return Component_Code(block_id, line, 0x2A);
}

std::string Helper::SetConfigurationString(const std::array<SimulatorBlock_ID, 7>& SlotsComponents) {
    std::string text;
    for (std::size_t slot = 0; slot < SlotsComponents.size(); ++slot)
        text += Return_Slots_Components_Byte(SlotsComponents[slot], std::string(port_order::configuration[slot]));
    // Stored before the event is raised, so a listener that reads ConfigurationString finds the
    // new text: seven slots of four digits, 28 in all.
    LinkState::ConfigurationString = text;
    EventManager::Raise_OnSendConfiguration();
    return text;
}

std::uint8_t Helper::GetRJPort(int i) {
    if (i == 0) return 10;
    if (i == 1) return 1;
    return 0;
}

// A different numbering from Component_Code: Motor is 10 here and 0x09 there. Both IR sensors
// share 3, and an id without a case gives 0.
std::uint8_t Helper::GetRJType(SimulatorBlock_ID blockID) {
    switch (blockID) {
        case SimulatorBlock_ID::Led: return 2;
        case SimulatorBlock_ID::Motor: return 10;
        case SimulatorBlock_ID::SimpleTouchSensor: return 1;
        case SimulatorBlock_ID::IRLine:
        case SimulatorBlock_ID::IRObject: return 3;
        case SimulatorBlock_ID::ColorSensor: return 8;
        case SimulatorBlock_ID::Ultrasonic: return 5;
        case SimulatorBlock_ID::MPU6050: return 7;
        case SimulatorBlock_ID::ProximityColor: return 13;
        default: return 0;
    }
}

int Helper::GetRJPortESP32(int i) {
    static constexpr int dorv[7] = {4, 5, 0, 1, 2, 3, 6};
    static constexpr int other[7] = {4, 5, 6, 0, 1, 2, 3};
    if (i < 0 || i > 6) return -1;
    // Without a Manager the second table applies. Index 2 gives 0 for a Dorv and 6 otherwise.
    const bool is_dorv = Manager::Instance && Manager::Instance->_isDorv;
    return is_dorv ? dorv[i] : other[i];
}

int Helper::GetCorrectLiveReadingChildIndex(int val, bool reverse) {
    static constexpr int forward[7] = {3, 4, 5, 6, 0, 1, 2};
    static constexpr int backward[7] = {4, 5, 6, 0, 1, 2, 3};
    if (val < 0 || val > 6) return -1;
    // Forward equals (val + 3) % 7 and backward (val + 4) % 7, so each undoes the other: 5 goes
    // forward to 1, and 1 goes backward to 5.
    return reverse ? backward[val] : forward[val];
}

int Helper::GetLiveReadingSensorIndex(int val) {
    static constexpr int sensors[12] = {8, 4, 11, -1, 9, -1, 10, 0, -1, 5, -1, 6};
    // val counts from 1, so 1 gives 8 and 12 gives 6. The values 4, 6, 9 and 11 are in range yet
    // also give -1, so a caller has to check the result before indexing with it.
    if (val < 1 || val > 12) return -1;
    return sensors[val - 1];
}

engine::SceneObject* Helper::GetSlotsParent() {
    const Inventory* registry = Inventory::Instance;
    const Manager* hub = Manager::Instance;
    if (!registry || !hub) return nullptr;
    switch (hub->sceneType) {
        case SceneLoaded_Type::PELTA:
        case SceneLoaded_Type::RUVO:
        case SceneLoaded_Type::SELK:
        case SceneLoaded_Type::DORV: return registry->SlotsParent_DORV.get();
        case SceneLoaded_Type::TIRN:
        case SceneLoaded_Type::VEKA: return registry->SlotsParent_VEKA.get();
        case SceneLoaded_Type::WUMB:
        case SceneLoaded_Type::SARVENTO: return registry->SlotsParent_SARVENTO.get();
        case SceneLoaded_Type::Quillan: return registry->SlotsParent_Quillan.get();
    }
    return nullptr;
}

std::shared_ptr<const engine::ui::Sprite> Helper::GetDeviceSprite() {
    const Inventory* registry = Inventory::Instance;
    const Manager* hub = Manager::Instance;
    if (!registry || !hub) return nullptr;
    // The first flag set wins. Only _isDorv looks at the blue variant; _isKalmo gets the plain
    // Dorv picture.
    if (hub->_isDorv) return hub->_blue_DORV ? registry->Blue_Dorv_Sprite : registry->Dorv_Sprite;
    if (hub->_isKalmo) return registry->Dorv_Sprite;
    if (hub->_isVeka) return registry->Veka_Sprite;
    if (hub->_isSarvento) return registry->Sarvento_Sprite;
    if (hub->_isQuillan) return registry->Quillan_Sprite;
    if (hub->_isSkarn) return registry->Skarn_Sprite;
    return nullptr;
}

void Helper::DisableChildren(engine::SceneObject& parent) {
    // Only direct children are switched off; the parent keeps its own state.
    for (engine::SceneObject* child : parent.children()) child->set_active(false);
}

// The callback is taken by value because the coroutine outlives the call: a reference to a
// caller's temporary would dangle once the wait ends. An empty callback throws
// std::bad_function_call after the delay.
engine::Routine Helper::WaitToExecute(double delay, std::function<void()> callback) {
    co_await engine::wait_seconds(delay);
    callback();
}
