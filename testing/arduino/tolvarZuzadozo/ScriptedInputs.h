// Sensor inputs given by time instead of by pins, for runs without hardware (simavr): a sketch
// that defines scripted_input reads its touch and IR sensors from it.
#pragma once
#include <Arduino.h>

// The value of the sensor on port at millis() now, or -1 to read the port's pin. The library's
// own definition is weak and always answers -1.
int scripted_input(uint8_t port, unsigned long now);
