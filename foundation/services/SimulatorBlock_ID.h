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
    Null = 8,
    ColorSensor = 9,
    Ultrasonic = 10,
    MPU6050 = 11,
    Servo360 = 12,
    Compass = 13,
    ProximityColor = 14,
};
