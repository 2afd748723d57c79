#include "Servo.h"

uint8_t Servo::attach(int pin) {
    pin_ = pin;
    pinMode(pin, OUTPUT);
    return 0;
}

void Servo::write(int angle) {
    angle = constrain(angle, 0, 180);
    if (pin_ < 0 || angle == angle_) return;
    angle_ = angle;
    Serial.print(millis());
    Serial.print(F(" PIN"));
    Serial.print(pin_);
    Serial.print(' ');
    Serial.println(angle);
    // Only the duty stands for the angle here: a servo itself would need 50 Hz pulses.
    analogWrite(pin_, static_cast<int>(static_cast<long>(angle) * 255 / 180));
}
