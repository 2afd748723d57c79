/*
 * Pins down the results of Helper's static functions, mostly as tables of inputs and expected
 * values: board names, hex text, notes, port slots and index maps. Some of these functions read or
 * write static state on Helper, so a test sets that state before the call, and the scene and the
 * slot hook are put back afterwards. Cases that need a log, scene objects or passing time create
 * an EngineHarness first.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "EngineHarness.h"
#include "link/Helper.h"
#include "link/Manager.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// belongs is the expected return value, whether the named board fits the loaded scene. type is
// checked apart from it, because the type is stored even when the board does not fit: "QVT DORV"
// in the Quillan scene returns false and still leaves DORV.
struct DeviceTypeCase {
    const char* name;
    SceneLoaded_Type scene;
    bool belongs;
    QVT_Device type;
};

class ConnectedDeviceType : public ::testing::TestWithParam<DeviceTypeCase> {};

TEST_P(ConnectedDeviceType, FollowsTheBoardWordAndTheScene) {
    // The type is static and outlives a test, so each case starts from a known value. The ZORVINO
    // case depends on it: VEKA must still be there after the call.
    Helper::ConnectedDeviceType = QVT_Device::VEKA;
    Helper::SceneType = GetParam().scene;
    EXPECT_EQ(Helper::SetConnectedDeviceType(GetParam().name), GetParam().belongs);
    EXPECT_EQ(Helper::ConnectedDeviceType, GetParam().type);
    // The scene is static too, and is put back so that later tests do not run in this case's
    // scene.
    Helper::SceneType = SceneLoaded_Type::PELTA;
}

// The board word is found in either case and with text after it, as "qvt dorv 2" shows. The same
// SARVENTO name fits WUMB but not TIRN, so the answer comes from the name and the scene together.
INSTANTIATE_TEST_SUITE_P(
    Helper, ConnectedDeviceType,
    ::testing::Values(DeviceTypeCase{"QVT DORV", SceneLoaded_Type::Quillan, false, QVT_Device::DORV},
                      DeviceTypeCase{"qvt dorv 2", SceneLoaded_Type::RUVO, true, QVT_Device::DORV},
                      DeviceTypeCase{"QVT SARVENTO", SceneLoaded_Type::WUMB, true, QVT_Device::SARVENTO},
                      DeviceTypeCase{"QVT SARVENTO", SceneLoaded_Type::TIRN, false, QVT_Device::SARVENTO},
                      DeviceTypeCase{"QVT VEKA", SceneLoaded_Type::TIRN, true, QVT_Device::VEKA},
                      // No board word: the type stays as it was.
                      DeviceTypeCase{"QVT ZORVINO", SceneLoaded_Type::PELTA, false, QVT_Device::VEKA}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The revision is found inside longer text such as "HW REV_C.0", but only in upper case. Text
// without a match writes NULL_ over the earlier value, whereas an unknown board name leaves the
// device type alone.
TEST(Helper, HardwareVersionIsCaseSensitiveAndOverwrites) {
    Helper::SetConnectedDeviceHardwareVersion("HW REV_C.0");
    EXPECT_EQ(Helper::ConnectedDeviceHWVersion, Hardware_Version::QZ);
    Helper::SetConnectedDeviceHardwareVersion("REV_F.0");
    EXPECT_EQ(Helper::ConnectedDeviceHWVersion, Hardware_Version::YQ);
    Helper::SetConnectedDeviceHardwareVersion("rev_c.0");
    EXPECT_EQ(Helper::ConnectedDeviceHWVersion, Hardware_Version::NULL_);
}

// Each byte is followed by a space, the last one included, and hex is padded to two digits. In the
// ASCII form a zero byte is written as the character 0x01, so the text holds no terminator that
// would cut it short when it is used as a C string.
TEST(Helper, ByteTextsForLogs) {
    EXPECT_EQ(Helper::ByteArrayToHex(Bytes{0x05}), "05 ");
    EXPECT_EQ(Helper::ByteArrayToHex(Bytes{0x2A, 0x0F}), "2A 0F ");
    EXPECT_EQ(Helper::ByteArrayToHex(Bytes{}), "");
    EXPECT_EQ(Helper::ByteArrayToAscii(Bytes{0x41, 0x00, 0x42}), std::string("A \x01 B "));
}

TEST(Helper, StringToByteArrayReadsHexInEitherCase) {
    EXPECT_EQ(Helper::String_To_Byte_Array("2A2A0200"), (Bytes{0x2A, 0x2A, 0x02, 0x00}));
    EXPECT_EQ(Helper::String_To_Byte_List("ff0a"), (Bytes{0xFF, 0x0A}));
    // Empty text is valid: the result holds an empty list, which differs from the nullopt given
    // for refused text.
    EXPECT_EQ(Helper::String_To_Byte_List(""), Bytes{});
}

struct RefusedTextCase {
    const char* name;
    const char* text;
    const char* logged;
};

class RefusedByteText : public ::testing::TestWithParam<RefusedTextCase> {};

// Both conversions refuse bad text with an empty result and a log line, never an exception that
// would end the hook that called them.
TEST_P(RefusedByteText, GivesNothingAndLogsWhy) {
    // Both functions have the same signature, so one loop over their addresses covers them. Each
    // gets its own harness, and the log line is looked for once per function.
    for (auto convert : {&Helper::String_To_Byte_List, &Helper::String_To_Byte_Array}) {
        testing_support::EngineHarness harness;
        std::optional<Bytes> bytes;
        EXPECT_NO_THROW(bytes = convert(GetParam().text));
        EXPECT_EQ(bytes, std::nullopt);
        EXPECT_TRUE(harness.logged(GetParam().logged));
    }
}

// The last three texts have an even length, so they pass the length check and have to be refused
// for their characters. "2A 2A " is what ByteArrayToHex writes for two bytes, so its output cannot
// be fed back into these conversions.
INSTANTIATE_TEST_SUITE_P(
    Helper, RefusedByteText,
    ::testing::Values(RefusedTextCase{"OddLength", "2A2", "The binary key cannot have an odd number of digits"},
                      RefusedTextCase{"OneDigit", "7", "The binary key cannot have an odd number of digits"},
                      RefusedTextCase{"NotADigit", "2A2G", "Not hexadecimal text: \"2A2G\""},
                      RefusedTextCase{"Separators", "2A,2A,", "Not hexadecimal text: \"2A,2A,\""},
                      RefusedTextCase{"Spaces", "2A 2A ", "Not hexadecimal text: \"2A 2A \""}),
    [](const auto& info) { return std::string(info.param.name); });

// The second argument is a minimum width. 5 is 101 and gets five zeros in front to fill 8 places,
// while 0xFF keeps its eight digits at width 4. Zero has one digit even at width 0.
TEST(Helper, ByteToBinaryPadsButNeverCuts) {
    EXPECT_EQ(Helper::Byte_To_Binary(5, 8), "00000101");
    EXPECT_EQ(Helper::Byte_To_Binary(0xFF, 4), "11111111");
    EXPECT_EQ(Helper::Byte_To_Binary(0, 3), "000");
    EXPECT_EQ(Helper::Byte_To_Binary(0, 0), "0");
}

TEST(Helper, TextComparerIgnoresCase) {
    EXPECT_TRUE(Helper::TextComparer("Motor", "mOTOR"));
    EXPECT_FALSE(Helper::TextComparer("Motor", "Motors"));
}

// The arguments after the list are a start index and a length. Starting at index 3 of five, a
// length of 10 is cut to the two elements left; a start beyond the end gives an empty list instead
// of reading outside it.
TEST(Helper, SubsequenceStopsAtTheEnd) {
    const Bytes five{1, 2, 3, 4, 5};
    EXPECT_EQ(Helper::Subsequence<std::uint8_t>(five, 3, 10), (Bytes{4, 5}));
    EXPECT_EQ(Helper::Subsequence<std::uint8_t>(five, 1, 2), (Bytes{2, 3}));
    EXPECT_TRUE(Helper::Subsequence<std::uint8_t>(five, 7, 1).empty());
}

// Names must match exactly. An unknown name such as "a5" gives 0, the same as "OFF", so a caller
// cannot tell the two apart by the number.
TEST(Helper, NoteTable) {
    EXPECT_EQ(Helper::ReturnFrequency("A5"), 880);
    EXPECT_EQ(Helper::ReturnFrequency("a5"), 0);
    EXPECT_EQ(Helper::ReturnFrequency("OFF"), 0);
    EXPECT_EQ(Helper::ReturnFrequency("G#5/Ab5"), 830);
    EXPECT_EQ(Helper::ReturnFrequency("B5"), 987);
    EXPECT_EQ(Helper::ReturnFrequency("C6"), 1046);
    EXPECT_EQ(Helper::Frequency_To_Note(1397), "F6");
    EXPECT_EQ(Helper::Frequency_To_Note(0), "OFF");
    // There is no nearest match: 831 is one above the 830 of G#5/Ab5 and finds nothing. Only a
    // frequency that stands in the table can be turned back into a name.
    EXPECT_EQ(Helper::Frequency_To_Note(831), std::nullopt);
    EXPECT_EQ(Helper::NotesDictionary.size(), 25u);
    EXPECT_EQ(Helper::NotesDictionary.back(), (std::pair<std::string, int>{"B6", 1975}));
}

// Replaces the hook through which Helper reads a port's thresholds with a lookup in slots, keyed
// by names such as "portB". A test fills in the slots it needs; a name that is not in the map
// answers nullopt.
class PortSlots : public ::testing::Test {
protected:
    void SetUp() override {
        Helper::Port_Slot_Thresholds = [this](const std::string& name) -> std::optional<PortSlotThresholds> {
            auto it = slots.find(name);
            if (it == slots.end()) return std::nullopt;
            return it->second;
        };
    }
    // The hook is static and its lambda holds this fixture, so it must be cleared before the
    // fixture is destroyed, or a later call would read a map that no longer exists.
    void TearDown() override { Helper::Port_Slot_Thresholds = nullptr; }
    std::map<std::string, PortSlotThresholds> slots;
};

// Several components share a code: MPU6050 and Compass both give 0600, while Empty, Sensor, Null
// and ProximityColor all give FD00. The code therefore cannot be turned back into one component.
// IRObject stays at 012A although its slot is filled.
TEST_F(PortSlots, NewerPanelCodesEachComponent) {
    const std::vector<std::pair<SimulatorBlock_ID, const char*>> codes = {
        {SimulatorBlock_ID::Led, "0000"},        {SimulatorBlock_ID::Motor, "0900"},
        {SimulatorBlock_ID::SimpleTouchSensor, "0300"}, {SimulatorBlock_ID::IRObject, "012A"},
        {SimulatorBlock_ID::Servo180, "075A"},   {SimulatorBlock_ID::ColorSensor, "0501"},
        {SimulatorBlock_ID::Ultrasonic, "0400"}, {SimulatorBlock_ID::MPU6050, "0600"},
        {SimulatorBlock_ID::Compass, "0600"},    {SimulatorBlock_ID::Servo360, "0A00"},
        {SimulatorBlock_ID::Empty, "FD00"},      {SimulatorBlock_ID::Sensor, "FD00"},
        {SimulatorBlock_ID::Null, "FD00"},       {SimulatorBlock_ID::ProximityColor, "FD00"},
    };
    slots["portB"] = {"30", "50"};  // the newer panel ignores the obstacle threshold
    for (const auto& [component, code] : codes)
        EXPECT_EQ(Helper::Return_Slots_Components_Byte(component, "B"), code) << static_cast<int>(component);
}

struct LineThresholdCase {
    const char* name;
    std::optional<std::string> slot_text;  // nullopt: the panel has no such slot
    const char* code;
};

class LineThreshold : public PortSlots, public ::testing::WithParamInterface<LineThresholdCase> {};

// The slot keeps its line threshold as hexadecimal text ("28" is 40); a text that is no hex number
// for one byte, or no slot, gives the value a fresh slot starts with (0x28).
TEST_P(LineThreshold, ComesFromThePortsSlotAsHexadecimal) {
    // The slot is stored as "portA" while the call names the port "A", so the prefix is added on
    // the way to the hook. Only the first threshold varies between the cases.
    if (GetParam().slot_text) slots["portA"] = {*GetParam().slot_text, "100"};
    EXPECT_EQ(Helper::Return_Slots_Components_Byte(SimulatorBlock_ID::IRLine, "A"), GetParam().code);
}

// An accepted text becomes the last two digits after 02, in upper case and padded: "3c" gives 023C
// and "5" gives 0205. "0" is a real threshold and must not be taken for bad text, which gives
// 0228. "100" is 256, one more than a byte holds.
INSTANTIATE_TEST_SUITE_P(
    Helper, LineThreshold,
    ::testing::Values(LineThresholdCase{"FreshSlot", "28", "0228"}, LineThresholdCase{"LowerCase", "3c", "023C"},
                      LineThresholdCase{"OneDigit", "5", "0205"}, LineThresholdCase{"Zero", "0", "0200"},
                      LineThresholdCase{"LargestByte", "FF", "02FF"},
                      LineThresholdCase{"NoSuchSlot", std::nullopt, "0228"},
                      LineThresholdCase{"NotANumber", "x1", "0228"}, LineThresholdCase{"Empty", "", "0228"},
                      LineThresholdCase{"AboveAByte", "100", "0228"}, LineThresholdCase{"Negative", "-1", "0228"},
                      LineThresholdCase{"TooLongForAnInt", "123456789ABCDEF", "0228"},
                      LineThresholdCase{"Spaces", " 28", "0228"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Helper, RobotAndEsp32IndexMaps) {
    EXPECT_EQ(Helper::GetRJPort(0), 10);
    EXPECT_EQ(Helper::GetRJPort(1), 1);
    EXPECT_EQ(Helper::GetRJPort(5), 0);
    // IRLine and IRObject share 3, and a component without a number of its own gives 0, as
    // Compass, Servo180 and Empty do.
    const std::vector<std::pair<SimulatorBlock_ID, int>> types = {
        {SimulatorBlock_ID::Led, 2},         {SimulatorBlock_ID::Motor, 10},  {SimulatorBlock_ID::SimpleTouchSensor, 1},
        {SimulatorBlock_ID::IRLine, 3},      {SimulatorBlock_ID::IRObject, 3}, {SimulatorBlock_ID::ColorSensor, 8},
        {SimulatorBlock_ID::Ultrasonic, 5},  {SimulatorBlock_ID::MPU6050, 7}, {SimulatorBlock_ID::ProximityColor, 13},
        {SimulatorBlock_ID::Compass, 0},     {SimulatorBlock_ID::Servo180, 0}, {SimulatorBlock_ID::Empty, 0}};
    for (const auto& [component, code] : types) EXPECT_EQ(Helper::GetRJType(component), code);

    // The position in each list is the input. Forward is (v + 3) modulo 7 and reverse is (v + 4)
    // modulo 7, so 5 gives 1 and 2. The input 7 is outside the range and gives -1.
    const std::vector<int> rows_forward = {3, 4, 5, 6, 0, 1, 2, -1};
    const std::vector<int> rows_reverse = {4, 5, 6, 0, 1, 2, 3, -1};
    for (int v = 0; v < 8; ++v) {
        EXPECT_EQ(Helper::GetCorrectLiveReadingChildIndex(v, false), rows_forward[v]);
        EXPECT_EQ(Helper::GetCorrectLiveReadingChildIndex(v, true), rows_reverse[v]);
    }
    EXPECT_EQ(Helper::GetCorrectLiveReadingChildIndex(-1, false), -1);
    // Here -1 means that the input has no sensor, while 0 is a real index, given for input 8.
    // Callers have to test for a negative value, not for zero.
    const std::vector<int> sensors = {-1, 8, 4, 11, -1, 9, -1, 10, 0, -1, 5, -1, 6, -1};
    for (int v = 0; v < 14; ++v) EXPECT_EQ(Helper::GetLiveReadingSensorIndex(v), sensors[v]) << v;
}

TEST(Helper, Esp32PortDependsOnTheDorvEdition) {
    testing_support::EngineHarness harness;
    // The call has to work before any Manager exists. The input 2 tells the maps apart: it gives 6
    // here but 0 on the Dorv.
    EXPECT_EQ(Helper::GetRJPortESP32(2), 6);  // no hub: any other board
    auto& manager = engine::SceneObject::create("Manager").add_component<Manager>();
    harness.frames(1);
    manager._isDorv = true;
    // The Dorv map turns only the first six ports, (i + 4) modulo 6, and leaves 6 in its place.
    // The other map turns all seven, (i + 4) modulo 7, so input 6 gives 3 there.
    const std::vector<int> dorv = {4, 5, 0, 1, 2, 3, 6};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Helper::GetRJPortESP32(i), dorv[i]);
    manager._isDorv = false;
    const std::vector<int> other = {4, 5, 6, 0, 1, 2, 3};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Helper::GetRJPortESP32(i), other[i]);
    EXPECT_EQ(Helper::GetRJPortESP32(7), -1);
    EXPECT_EQ(Helper::GetRJPortESP32(-1), -1);
}

// A routine is started on a component, so this empty one serves as its owner.
class RoutineHost : public engine::Component {};

TEST(Helper, WaitToExecuteCallsBackOnceAfterTheDelay) {
    testing_support::EngineHarness harness(0.1);
    auto& host = engine::SceneObject::create("Host").add_component<RoutineHost>();
    int calls = 0;
    host.start_routine(Helper::WaitToExecute(0.5, [&] { ++calls; }));
    // 0.35 s stays short of the 0.5 s delay. The further 1.0 s goes well past it, which leaves
    // time for a second call that must not come.
    harness.step(0.35);
    EXPECT_EQ(calls, 0);
    harness.step(1.0);
    EXPECT_EQ(calls, 1);
}

// Only the flags of portA and portB are switched off. The grandchild keeps its own flag, so it
// does not have to be switched on again one by one with its slot.
TEST(Helper, DisableChildrenDeactivatesDirectChildrenOnly) {
    testing_support::EngineHarness harness;
    auto& parent = engine::SceneObject::create("Slots");
    auto& a = engine::SceneObject::create("portA", &parent);
    auto& inner = engine::SceneObject::create("Reading", &a);
    auto& b = engine::SceneObject::create("portB", &parent);
    Helper::DisableChildren(parent);
    EXPECT_TRUE(parent.active_self());
    EXPECT_FALSE(a.active_self());
    EXPECT_FALSE(b.active_self());
    EXPECT_TRUE(inner.active_self());
}

TEST(Helper, PortListIncludesTheConfiguredPorts) {
    testing_support::EngineHarness harness;
    // The setting is split at the semicolon, and the space after it must not end up in the second
    // name.
    engine::Settings::set_string("serial_ports_extra", "/tmp/zz-fake-port-1; /tmp/zz-fake-port-2");
    const auto ports = Helper::GetPorts();
    ASSERT_GE(ports.size(), 2u);
    // The number of ports found on the machine is not known here, so the configured ones are
    // looked for at the end of the list, in the order of the setting.
    EXPECT_EQ(ports[ports.size() - 2], "/tmp/zz-fake-port-1");
    EXPECT_EQ(ports.back(), "/tmp/zz-fake-port-2");
    EXPECT_EQ(Manager::GetPortName(), ports);
}

}  // namespace
