/*
 * Turns the settings panel's controls into robot requests and puts stored or reported values back
 * on them. A handler changes Dataset first, then stores the value, raises an event or calls
 * write(), which builds the command from Dataset as it stands at that moment. Answers return
 * through the events subscribed in on_enable and dropped in on_disable. Controls are filled with
 * the without-notify setters, so showing a value starts no new request. Dataset::WRITE_COMMANDS
 * ties a calibration to its later acknowledgement or failure, because those events carry no
 * command of their own.
 */
#include "UI_ManagerLWX.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "RobotNickname.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "codegen/Tusko_Code.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace {

// The manual move the dropdown's options write, and the amounts a robot report shows as them:
// the robot keeps its own table, so the two differ.
constexpr std::array<int, 6> STEPS_WRITTEN = {9, 19, 37, 56, 74, 93};
// Both tables are indexed by the dropdown option and share no value, so an amount found in either
// names one option: option 3 writes 56, and a reported 46 shows as option 3 again.
constexpr std::array<int, 6> STEPS_REPORTED = {8, 14, 30, 46, 60, 76};
constexpr int ROTATE_WIDE = 26, ROTATE_NARROW = 13, ROTATE_REPORTED_NARROW = 18;

// A group the scene did not set is skipped. An unusable one stays on screen at a quarter of its
// opacity.
void set_group(engine::ui::CanvasGroup* group, bool usable) {
    if (!group) return;
    group->set_interactable(usable);
    group->set_blocks_raycasts(usable);
    group->set_alpha(usable ? 1.0f : 0.25f);
}

// Called once Dataset holds the new move amount or step distance, since the generator is given no
// arguments. Without a generator instance nothing happens.
void regenerate_script() {
    if (Tusko_Code* script = Tusko_Code::instance) script->Generate_Tusko_Code();
}

}  // namespace

UI_ManagerLWX* UI_ManagerLWX::instance = nullptr;

UI_ManagerLWX::UI_ManagerLWX() { instance = this; }

// Cleared only while it still points here: if a second manager was constructed before this one
// went, the pointer is already the newer one's and must survive.
UI_ManagerLWX::~UI_ManagerLWX() {
    if (instance == this) instance = nullptr;
}

void UI_ManagerLWX::on_startup() {
    // The minimum also guards the value read back: a stored 4 starts as 10, the same floor
    // Set_Step_Distance applies to typed input.
    Dataset::STEP_DISTANCE = std::max(MIN_STEP_DISTANCE, engine::Settings::get_int("step_distance", MIN_STEP_DISTANCE));
    // The obstacle thresholds start at 50 on each run rather than from their stored settings;
    // OnSetThresholds copies these three when a robot connects.
    Dataset::IRRearThreshold = Dataset::IRFrontLeftThreshold = Dataset::IRFrontRightThreshold = DEFAULT_THRESHOLD;
}

// Each handler captures this, so the subscriptions must not outlive the enabled state; on_disable
// clears them, which also keeps a second enable from handling an event twice. A connection has two
// handlers here, one for the panels and one that sends the thresholds.
void UI_ManagerLWX::on_enable() {
    subscriptions_.add(EventManager::OnSerialPortConnectButtonClicked.add([this] { OnSerialPortConnect_UI(); }));
    subscriptions_.add(EventManager::OnSerialPortCantConnect.add([this] { OnSerialPortCantConnect_UI(); }));
    subscriptions_.add(EventManager::OnDeviceConnected.add([this] { OnConnected_UI(); }));
    subscriptions_.add(EventManager::OnDeviceConnected.add([this] { OnSetThresholds(); }));
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] { OnDisconnected_UI(); }));
    subscriptions_.add(EventManager::OnVYNProgramIsPlaying.add([this](bool playing) { OnVYNProgramIsPlaying(playing); }));
    subscriptions_.add(EventManager::OnInternalProximitySensorChanged.add([this] { OnSetThresholds(); }));
    subscriptions_.add(EventManager::on_settings_panel_open.add([this] { OnSettingsPanelOpen_UI(); }));
    subscriptions_.add(EventManager::ManualStepsAndDegreesReceived.add([this] { OnManualStepsAndDegreesReceived(); }));
    subscriptions_.add(EventManager::OnDataOrProgramSentSuccessfully.add([this] { OnWriteAcknowledged(); }));
    subscriptions_.add(EventManager::OnDataOrProgramUnsuccessfullSend.add([this] { OnWriteFailed(); }));
    subscriptions_.add(EventManager::OnManualProgram_Received.add([this] { ConstructManualProgram(); }));
    subscriptions_.add(EventManager::OnFWUpdateExists.add([this] { OnFWUpdateExists_UI(); }));
    subscriptions_.add(EventManager::OnFWUpdateBegin.add([this] { OnFWUpdateBegin_UI(); }));
    subscriptions_.add(EventManager::OnFWUpdateRunning.add([this] { OnFWUpdateRunning_UI(); }));
    subscriptions_.add(EventManager::OnFWUpdateFinished.add([this] { OnFWUpdateFinished_UI(); }));
    subscriptions_.add(EventManager::OnFWUpdatePercentageChanged.add([this](int percent) { OnFWUpdatePercentageChanged_UI(percent); }));
}

void UI_ManagerLWX::on_disable() { subscriptions_.clear(); }

bool UI_ManagerLWX::connected() const { return Dataset::connectionStatus != Connection_Status::NOT_CONNECTED; }

void UI_ManagerLWX::store(const char* key, int value) {
    engine::Settings::set_int(key, value);
    engine::Settings::save();
}

// The command is a snapshot of Dataset, so callers fill in per_internal, and WRITE_COMMANDS where
// they use it, before calling.
void UI_ManagerLWX::write() { EventManager::Raise_OnLiveDataWrite(Dataset::ConstructCommand()); }

// Fills the panel in three steps: which groups the link allows, then the stored values, then a
// request for the robot's own manual amounts. The request comes last so that its answer, handled
// in OnManualStepsAndDegreesReceived, lands on top of the stored values and is not overwritten by
// them.
void UI_ManagerLWX::OnSettingsPanelOpen_UI() {
    const bool usable = connected();
    // Wi-Fi carries a new name only: what else the panel sets goes over the cable or Bluetooth.
    const bool over_wifi = Dataset::connectionStatus == Connection_Status::WIFI_CONNECTED;
    set_group(Nickname_CanvasGroup, usable);
    for (engine::ui::CanvasGroup* group : {ChangeDefaultStepDistancePanel, ChangeDefaultDegreesPanel, Calibrate_Quillan_Colors_CanvasGroup,
                                           IRSensitivity_CanvasGroup, RecordMode_CanvasGroup})
        set_group(group, usable && !over_wifi);
    if (Wifi_Note) Wifi_Note->set_active(over_wifi);
    if (Nickname_InputField) Nickname_InputField->set_text_without_notify(robot_nickname::safe(Dataset::Device_Nickname));
    if (Step_Distance_Inputfield) Step_Distance_Inputfield->set_text_without_notify(std::to_string(Dataset::STEP_DISTANCE));
    // The controls show what is stored until the robot reports its own.
    show_manual_amounts(true);
    ShowIRSensitivity(Inventory::Instance ? Inventory::Instance->IRSensitivityIndex() : 0);
    if (RecordModeToggle) RecordModeToggle->set_is_on_without_notify(Dataset::per_internal.Record_Mode != 0);
    // This has to follow the link check above, because it overrides it: firmware 8 loses the name,
    // degrees and step groups even on USB, and is not asked for its amounts. Calibration,
    // sensitivity and recording keep what the link allowed.
    if (Dataset::who_am_i_data.Firmware_Version_ESP32 < PLAY_CAPABLE_FIRMWARE) {
        for (engine::ui::CanvasGroup* group : {Nickname_CanvasGroup, ChangeDefaultDegreesPanel, ChangeDefaultStepDistancePanel})
            set_group(group, false);
    } else if (usable && !over_wifi) {
        EventManager::Raise_OnManualStepsAndDegreesAsked();
    }
}

// With stored false, an amount outside the robot's table leaves the dropdown as it was. With
// stored true the written table is tried too: 56 is no reported amount, but shows as option 3.
void UI_ManagerLWX::show_manual_amounts(bool stored) {
    if (ManualDegreesToggle) ManualDegreesToggle->set_is_on_without_notify(Dataset::MANUAL_STEPS_ROTATE != ROTATE_REPORTED_NARROW);
    if (!ManualStepsDropdown) return;
    // A report names the robot's own amounts; a stored amount may also be one an option wrote.
    auto option_of = [](const std::array<int, 6>& table) -> std::optional<int> {
        const auto at = std::find(table.begin(), table.end(), Dataset::MANUAL_STEPS_MOVEMENT);
        if (at == table.end()) return std::nullopt;
        return static_cast<int>(at - table.begin());
    };
    std::optional<int> option = option_of(STEPS_REPORTED);
    if (!option && stored) option = option_of(STEPS_WRITTEN);
    if (option) ManualStepsDropdown->set_value_without_notify(*option);
}

// An index outside 0 to 2 changes nothing. The chosen sensor is kept in Inventory, so the next
// opening of the panel returns to it. The level limits lie midway between the written values: 45
// between 30 and 60, and 77.5 between 60 and 95, so 77 is medium and 78 high.
void UI_ManagerLWX::ShowIRSensitivity(int sensor) {
    if (sensor < 0 || sensor > 2) return;
    if (Inventory* inventory = Inventory::Instance) inventory->IRSensitivityIndex(sensor);
    if (IRSensorDropdown) IRSensorDropdown->set_value_without_notify(sensor);
    const internal_periph_data_t& p = Dataset::per_internal;
    const int threshold = sensor == 0 ? p.IR_BACK_Threshold : sensor == 1 ? p.IR_FL_Value_Threshold : p.IR_FR_Value_Threshold;
    // The nearest of the three levels the control writes (30, 60, 95): the thresholds sent at
    // connection (50 unless changed) read as medium.
    const int level = threshold < 45 ? 0 : threshold < 78 ? 1 : 2;
    if (IRSensitivityDropdown) IRSensitivityDropdown->set_value_without_notify(level);
}

void UI_ManagerLWX::SetManualDegrees(bool on) {
    Dataset::MANUAL_STEPS_ROTATE = on ? ROTATE_WIDE : ROTATE_NARROW;
    store("MANUAL_STEPS_ROTATE", Dataset::MANUAL_STEPS_ROTATE);
    // Without a robot the choice is only stored; no request is raised for a link that is not
    // there.
    if (connected()) EventManager::Raise_OnManualStepsAndDegreesChanged();
}

// Option 2 puts 37 in Dataset. An option outside the table keeps the present amount, but that
// amount is still stored, announced and used for the new script.
void UI_ManagerLWX::SetManualSteps(int option) {
    if (option >= 0 && option < static_cast<int>(STEPS_WRITTEN.size())) Dataset::MANUAL_STEPS_MOVEMENT = STEPS_WRITTEN[option];
    store("MANUAL_STEPS_MOVEMENT", Dataset::MANUAL_STEPS_MOVEMENT);
    if (connected()) EventManager::Raise_OnManualStepsAndDegreesChanged();
    regenerate_script();
}

void UI_ManagerLWX::OnManualStepsAndDegreesReceived() {
    // The controls show the report without their change handlers running: a report must not
    // write the options' own amounts back to the robot.
    show_manual_amounts(false);
    // The amounts are stored as the robot reported them, not converted to the written table, which
    // is why show_manual_amounts looks in the reported table for stored values as well.
    store("MANUAL_STEPS_ROTATE", Dataset::MANUAL_STEPS_ROTATE);
    store("MANUAL_STEPS_MOVEMENT", Dataset::MANUAL_STEPS_MOVEMENT);
}

void UI_ManagerLWX::Set_Step_Distance() {
    if (!Step_Distance_Inputfield) return;
    const std::string& text = Step_Distance_Inputfield->text();
    int value = 0;
    // The whole text must be a number: empty text, "12a", a leading space and a value too large
    // for int all take the restoring branch. "-5" does parse, and is raised to 10 below.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Not a whole number: the step distance and its setting keep their values.
    if (error != std::errc() || end != text.data() + text.size()) {
        Step_Distance_Inputfield->set_text_without_notify(std::to_string(Dataset::STEP_DISTANCE));
        return;
    }
    if (value < MIN_STEP_DISTANCE) {
        value = MIN_STEP_DISTANCE;
        Step_Distance_Inputfield->set_text_without_notify(std::to_string(value));
    }
    Dataset::STEP_DISTANCE = value;
    store("step_distance", value);
    regenerate_script();
}

void UI_ManagerLWX::OnSetThresholds() {
    internal_periph_data_t& p = Dataset::per_internal;
    // per_internal is shared by all writes, and play, stop and calibration leave 1, 2 or 3 in this
    // field; 0 makes this write carry settings without one of those commands.
    p.Device_Command = 0;
    p.IR_BACK_Threshold = Dataset::IRRearThreshold;
    p.IR_FL_Value_Threshold = Dataset::IRFrontLeftThreshold;
    p.IR_FR_Value_Threshold = Dataset::IRFrontRightThreshold;
    store("IR_BACK_THRESHOLD", p.IR_BACK_Threshold);
    store("IR_FL_THRESHOLD", p.IR_FL_Value_Threshold);
    store("IR_FR_THRESHOLD", p.IR_FR_Value_Threshold);
    write();
}

// The button needs its four children, as each is indexed here. The idle label gives way only to
// the busy mark; with mark 2 or 3 it stands beside the result.
void UI_ManagerLWX::show_calibration(int mark, bool usable) {
    if (!Calibrate_Quillan_Color_Sensors) return;
    engine::SceneObject& button = Calibrate_Quillan_Color_Sensors->object();
    button.child(0).set_active(mark != 1);
    for (int k = 1; k <= 3; ++k) button.child(k).set_active(k == mark);
    Calibrate_Quillan_Color_Sensors->set_interactable(usable);
}

void UI_ManagerLWX::Calibrate_Color_Sensors() {
    // Set before the write, so that a result raised while the write is still running is already
    // recognised as the calibration's.
    Dataset::WRITE_COMMANDS = write_data_commands_quillan::CALIBRATE_COLOR_SENSORS;
    show_calibration(1, false);
    Dataset::per_internal.Device_Command = 3;
    write();
}

// The event fires for other writes too, so it counts only while a calibration is the pending
// command. Success leaves the button disabled, whereas OnWriteFailed enables it for another try.
void UI_ManagerLWX::OnWriteAcknowledged() {
    if (Dataset::WRITE_COMMANDS != write_data_commands_quillan::CALIBRATE_COLOR_SENSORS) return;
    // Acted on once: a later write's acknowledgement is not this calibration's.
    Dataset::WRITE_COMMANDS = write_data_commands_quillan::NONE;
    show_calibration(2, false);
}

void UI_ManagerLWX::OnWriteFailed() {
    if (Dataset::WRITE_COMMANDS != write_data_commands_quillan::CALIBRATE_COLOR_SENSORS) return;
    Dataset::WRITE_COMMANDS = write_data_commands_quillan::NONE;
    show_calibration(3, true);
}

std::string UI_ManagerLWX::NicknameTyped() const { return Nickname_InputField ? Nickname_InputField->text() : std::string(); }

// The event carries no text; the name is read from the field through NicknameTyped, which gives an
// empty string if the scene set no field.
void UI_ManagerLWX::ChangeNickname() { EventManager::Raise_OnNicknameButtonChange(); }
