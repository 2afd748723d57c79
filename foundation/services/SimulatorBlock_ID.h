/*
 * Numbers the components a port panel slot can hold and turns each number into a fixed text name.
 */
#pragma once
// The component held by a slot of the port panel.
enum class SimulatorBlock_ID : int {
    Empty = 0,
    Led = 1,
    Motor = 2,
    SimpleTouchSensor = 3,
    IRLine = 4,
    IRObject = 5,
    Sensor = 6,
    Servo180 = 7,
    // Distinct from Empty: this is 8 and is named "Null", while a value-initialised field is 0 and
    // reads as Empty.
    Null = 8,
    ColorSensor = 9,
    Ultrasonic = 10,
    MPU6050 = 11,
    Servo360 = 12,
    Compass = 13,
    ProximityColor = 14,
};

// The value's name as written above; the robot's 3D model names its connectors' parts so.
constexpr const char* simulator_block_name(SimulatorBlock_ID id) {
    // There is no default case, so a compiler that warns about unhandled enumerators reports a
    // value added above without a name here.
    switch (id) {
        case SimulatorBlock_ID::Empty: return "Empty";
        case SimulatorBlock_ID::Led: return "Led";
        case SimulatorBlock_ID::Motor: return "Motor";
        case SimulatorBlock_ID::SimpleTouchSensor: return "SimpleTouchSensor";
        case SimulatorBlock_ID::IRLine: return "IRLine";
        case SimulatorBlock_ID::IRObject: return "IRObject";
        case SimulatorBlock_ID::Sensor: return "Sensor";
        case SimulatorBlock_ID::Servo180: return "Servo180";
        case SimulatorBlock_ID::Null: return "Null";
        case SimulatorBlock_ID::ColorSensor: return "ColorSensor";
        case SimulatorBlock_ID::Ultrasonic: return "Ultrasonic";
        case SimulatorBlock_ID::MPU6050: return "MPU6050";
        case SimulatorBlock_ID::Servo360: return "Servo360";
        case SimulatorBlock_ID::Compass: return "Compass";
        case SimulatorBlock_ID::ProximityColor: return "ProximityColor";
    }
    // Reached by a number outside the list: 15 cast to the enum gives "", not a null pointer.
    return "";
}
