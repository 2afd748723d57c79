/*
 * Sorts a template by its kind first and, for kinds without a case, by its block type. Titles come
 * from a separate lookup that uses the category's enum value as an array index.
 */
#include "editor/BlockCategory.h"

#include "editor/BlockTemplate.h"

BlockCategory block_category(const BlockTemplate& descriptor) {
    using K = Flowcontrols;
    switch (descriptor.kind) {
        case K::Wait: case K::Delay: case K::WaitUntil: case K::If: case K::Else: case K::While: case K::Repeat:
        case K::RepeatUntil: case K::RepeatDuration: case K::RepeatForever: case K::RepeatArduino:
        case K::RepeatUntilArduino: case K::Duration: case K::Break: case K::Setup: case K::Idle: case K::Stop:
            return BlockCategory::Control;
        case K::Number: case K::Float: case K::Boolean: case K::Check: case K::ArithmeticOperators:
        case K::ArithmeticCheck: case K::BooleanCheck: case K::LogicalOperator:
            return BlockCategory::Operators;
        case K::Function: case K::FunctionsUse: return BlockCategory::Functions;
        case K::InitVar: case K::SetVariable: case K::Variable: return BlockCategory::Variables;
        case K::DigitalWrite: case K::AnalogWrite: case K::DigitalRead: case K::AnalogRead: case K::Millis:
        case K::ConfigCompass: case K::ConfigColourSensor: case K::SetWirelessVariable: case K::WirelessVariable:
        case K::WirelessStartProgram:
            return BlockCategory::Advanced;
        // A kind without a case leaves the switch and is placed by block type: an LWX_Motor
        // template is Output when Plugable and Sensors otherwise. A newly added kind behaves the
        // same until it gets a case.
        default: break;
    }
    // The rest: actions are outputs, value and condition blocks are sensor readings.
    return descriptor.block_type == Block_Type::Plugable ? BlockCategory::Output : BlockCategory::Sensors;
}

std::string_view category_title(BlockCategory category) {
    static constexpr std::array<std::string_view, block_category_count> titles{
        "Output", "Sensors", "Control", "Operators", "Functions", "Variables", "Advanced"};
    // The titles must stay in enumerator order: Control has the value 2 and picks the third title.
    return titles[static_cast<std::size_t>(category)];
}
