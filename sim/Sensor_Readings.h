#pragma once
// The live reading of one port, as the link's decoders fill it and the port's widget and the data
// log read it. id says what the row shows: 1 IR obstacle, 3 touch, 4 ultrasonic, 5 colour,
// 6 motion or compass (heading in Ax), 7 servo 180, -1 nothing.
#include "engine/core/Component.h"

struct PortReading;

class Sensor_Readings : public engine::Copyable<Sensor_Readings> {
public:
    int id = -1;
    int IR_Value = 0, Touch_Value = 0, Ultrasonic_Value = 0;
    int Ax = 0, Ay = 0, Az = 0, Gx = 0, Gy = 0, Gz = 0;
    int RedVal = 0, GreenVal = 0, BlueVal = 0;
    int ServoAngle = 0;

    // The id and the one value of a decoded entry's kind; kinds with nothing to read (LED, IR
    // line, motors) leave the record as it was.
    void Fill(const PortReading& entry);

    // Every value back to 0; id stays.
    void Reset_Values() {
        IR_Value = Touch_Value = Ultrasonic_Value = 0;
        Ax = Ay = Az = Gx = Gy = Gz = 0;
        RedVal = GreenVal = BlueVal = 0;
        ServoAngle = 0;
    }
};
