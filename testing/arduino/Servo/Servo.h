// A stand-in for the servo library that Arduino-mode sketches include for a servo on one of the
// Uno's pins, written from the calls those sketches make (attach, write). Every angle written is
// printed on Serial as "<millis> PIN<n> <angle>", like the controller library's outputs.
#pragma once
#include <Arduino.h>

class Servo {
public:
    uint8_t attach(int pin);
    void write(int angle);

private:
    int pin_ = -1;
    int angle_ = -1;
};
