/*
 * Copies a decoded port entry into the record that holds one port's values. Each kind with
 * something to log first clears the whole record, so values from a sensor used earlier do not
 * linger beside the new id.
 */
#include "sim/Sensor_Readings.h"

#include "link/PortReadings.h"

using Type = Constants::type_values;

void Sensor_Readings::Fill(const PortReading& entry) {
    auto reset_as = [this](int new_id) {
        Reset_Values();
        id = new_id;
    };
    switch (entry.type) {
        case Type::IR_OBSTACLE:
            reset_as(1);
            IR_Value = entry.IRstatus;
            break;
        case Type::TOUCH:
            reset_as(3);
            Touch_Value = entry.touchStatus;
            break;
        case Type::ULTRASONIC:
            reset_as(4);
            Ultrasonic_Value = entry.ultrasoniDistance;
            break;
        case Type::COLOUR: {
            reset_as(5);
            const auto rgb = entry.scaled_colour();
            RedVal = rgb[0];
            GreenVal = rgb[1];
            BlueVal = rgb[2];
            break;
        }
        case Type::MPU6050:
            reset_as(6);
            // Only the heading is stored; the other axes stay at the 0 from the reset.
            Ax = entry.heading();
            break;
        case Type::SERVO180:
            reset_as(7);
            ServoAngle = entry.servo180pos;
            break;
        default: break;  // LED, IR line, motors: nothing to log
    }
}
