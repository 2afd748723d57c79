/*
 * Turns a block template into the words shown on its block. block_words looks the template name up
 * in kWords and otherwise falls back on the name itself, and block_label uses that English result
 * as the phrase name for PhraseStore. A changed English wording in the table therefore also
 * changes which phrase is looked up. category_title works apart from this, by array index.
 */
#include "editor/BlockLook.h"

#include <array>
#include <string_view>

#include "foundation/localization/PhraseStore.h"

#include "editor/BlockTemplate.h"

namespace {

// Both views point at string literals, which live as long as the program, so the table owns no
// memory.
struct Words {
    std::string_view template_name;
    std::string_view words;
};

// Names whose words are not simply the template name without "-Block".
constexpr Words kWords[] = {
    {"Led-Block", "LED"},
    {"LedPWM-Block", "LED brightness"},
    {"RGB-Block", "RGB light"},
    {"Servo180-Block", "Servo 180"},
    {"Servo360-Block", "Servo 360"},
    {"MoveForward-Block", "Move forward"},
    {"MoveBackward-Block", "Move backward"},
    {"MoveLeft-Block", "Turn left"},
    {"MoveRight-Block", "Turn right"},
    {"DigitalWrite-Block", "Digital write"},
    {"AnalogWrite-Block", "Analog write"},
    {"ConfigCompass-Block", "Set up compass"},
    {"ConfigColourSensor-Block", "Set up colour sensor"},
    {"WaitUntil-Block", "Wait until"},
    {"IF-Block", "If"},
    {"IFELSE-Block", "If else"},
    {"WHILE-Block", "While"},
    {"REPEAT-Block", "Repeat"},
    {"RepeatUntil-Block", "Repeat until"},
    {"RepeatDuration-Block", "Repeat for"},
    {"RepeatForever-Block", "Forever"},
    {"RepeatArduino-Block", "Repeat"},
    {"RepeatUntilArduino-Block", "Repeat until"},
    {"Duration-Block", "For"},
    {"IRLine-Block", "Line sensor"},
    {"IRObject-Block", "Obstacle sensor"},
    {"ColorSensor-Block", "Colour sensor"},
    {"SimpleTouch-Block", "Touch sensor"},
    {"BooleanTouchSensor-Block", "Touch sensor is"},
    {"BooleanIRSensor-Block", "Obstacle sensor is"},
    {"BooleanProxColorSensor-Block", "Proximity sensor is"},
    {"ProxColorSensor-Block", "Proximity sensor"},
    {"DigitalRead-Block", "Digital read"},
    {"MPU6050-Block", "Motion sensor"},
    {"ColorSensorGetValue-Block", "Colour value"},
    {"ProxColorSensorGetValue-Block", "Proximity value"},
    {"ProxColorSensorBrightnessValue-Block", "Brightness value"},
    {"AnalogRead-Block", "Analog read"},
    {"TimeElapsed-Block", "Time elapsed"},
    {"Boolean-Block", "True"},
    {"ArithmeticOperators-Block", "+"},
    {"ArithmeticCheck-Block", ">="},
    {"BooleanCheck-Block", "=="},
    {"LogicalOperator-Block", "AND"},
    {"Check-Block", "=="},
    {"SetVariable-Block", "Set variable"},
    {"InitVar-Block", "New variable"},
    {"FunctionUse-Block", "Call function"},
    {"SetWirelessVariable-Block", "Send value"},
    {"WirelessVariable-Block", "Received value"},
    {"WirelessStartProgram-Block", "Start the others"},
    {"LWX_MoveForward-Block", "Move forward"},
    {"LWX_MoveBackward-Block", "Move backward"},
    {"LWX_MoveLeft-Block", "Move left"},
    {"LWX_MoveRight-Block", "Move right"},
    {"LWX_TurnRight-Block", "Turn right"},
    {"LWX_TurnLeft-Block", "Turn left"},
    {"LWX_MoveStepsForward-Block", "Steps forward"},
    {"LWX_MoveStepsBackwards-Block", "Steps backward"},
    {"LWX_Motor-Block", "Motor"},
    {"LWX_Speaker-Block", "Speaker"},
    {"LWX_FrontLights-Block", "Front lights"},
    {"LWX_RearLights-Block", "Rear lights"},
    {"LWX_LineFollow-Block", "Follow the line"},
    {"LWX_Prox_Rear-Block", "Rear obstacle"},
    {"LWX_Prox_FrontLeft-Block", "Front left obstacle"},
    {"LWX_Prox_FrontRight-Block", "Front right obstacle"},
    {"LWX_Prox_BottomLeft-Block", "Bottom left line"},
    {"LWX_Prox_BottomRight-Block", "Bottom right line"},
    {"LWX_Color_BottomLeft-Block", "Bottom left colour"},
    {"LWX_Color_BottomRight-Block", "Bottom right colour"},
    {"LWX_Ultrasonic-Block", "Distance"},
    {"LWX_Color_BottomLeft_Channel-Block", "Left colour value"},
    {"LWX_Color_BottomRight_Channel-Block", "Right colour value"},
    {"LWX_BottomLeft_Analog_Value-Block", "Left brightness"},
    {"LWX_BottomRight_Analog_Value-Block", "Right brightness"},
};

}  // namespace

std::string_view category_title(BlockCategory category) {
    // The size comes from block_category_count, so a new category needs its enumerator, the count
    // and a title at the same position. A title left out at the end would come back as an empty
    // view.
    static constexpr std::array<std::string_view, block_category_count> titles{
        "Output", "Sensors", "Control", "Operators", "Functions", "Variables", "Advanced"};
    // The enum value is the index: Functions is 4 and gives the fifth title.
    return titles[static_cast<std::size_t>(category)];
}

std::string block_words(const BlockTemplate& descriptor) {
    // The comparison is exact, including upper and lower case and the ending: "IF-Block" gives
    // "If", while "If-Block" would not match and would lose just its ending.
    for (const auto& entry : kWords)
        if (entry.template_name == descriptor.name) return std::string(entry.words);
    // Shortening the view below leaves the template's own name unchanged.
    std::string_view name = descriptor.name;
    // 6 is the length of "-Block". "Motor-Block" becomes "Motor", and a name without the ending is
    // kept whole; the test also ensures that there are six characters to remove.
    if (name.ends_with("-Block")) name.remove_suffix(6);
    return std::string(name);
}

std::string block_label(const BlockTemplate& descriptor) {
    const std::string words = block_words(descriptor);
    // Templates with the same English words share one phrase and so one translation, as
    // REPEAT-Block and RepeatArduino-Block do with "Repeat".
    return PhraseStore::instance().text(words, words);
}
