#include "tolvarZuzadozo.h"

#include "ScriptedInputs.h"

#include <avr/interrupt.h>
#include <avr/sleep.h>

namespace {

// One channel per port, then the buzzer and the colour light.
enum : uint8_t { BUZZER_CHANNEL = 8, RGB_CHANNEL = 9, CHANNELS = 10 };

const char* const kNames[CHANNELS] = {"NULL", "MOTORA", "MOTORB", "MOTORC", "LED1", "LED2", "SENSOR1", "SENSOR2", "BUZZER", "RGB"};
// Uno pins: a motor has a speed (PWM) pin and a direction pin.
const uint8_t kPwmPin[CHANNELS] = {0, 5, 6, 9, 13, 12, A0, A1, 3, 10};
const uint8_t kDirectionPin[CHANNELS] = {0, 4, 7, 8, 0, 0, 0, 0, 0, 0};

struct Channel {
    bool pending_start = false;  // value takes effect at start_at
    bool pending_end = false;    // the output goes off at end_at
    unsigned long start_at = 0, end_at = 0;
    long value = 0, shown = 0;
    long green = 0, blue = 0;    // colour light only
    long shown_green = 0, shown_blue = 0;
};

Channel channels[CHANNELS];
bool updating = false;

bool due(unsigned long now, unsigned long at) { return static_cast<long>(now - at) >= 0; }

void show(uint8_t c, Channel& ch, unsigned long now, long value, long green, long blue) {
    if (value == ch.shown && green == ch.shown_green && blue == ch.shown_blue) return;
    ch.shown = value;
    ch.shown_green = green;
    ch.shown_blue = blue;
    Serial.print(now);
    Serial.print(' ');
    Serial.print(kNames[c]);
    Serial.print(' ');
    Serial.print(value);
    if (c == RGB_CHANNEL) {
        Serial.print(',');
        Serial.print(green);
        Serial.print(',');
        Serial.print(blue);
    }
    Serial.println();
    // Drive the pins as well, so the sketch does on a board what it prints.
    if (c == BUZZER_CHANNEL) {
        if (value > 0) tone(kPwmPin[c], static_cast<unsigned int>(value));
        else noTone(kPwmPin[c]);
    } else if (c == RGB_CHANNEL) {
        analogWrite(kPwmPin[c], static_cast<int>(value));
        analogWrite(11, static_cast<int>(green));
    } else if (kDirectionPin[c]) {
        digitalWrite(kDirectionPin[c], value < 0 ? HIGH : LOW);
        analogWrite(kPwmPin[c], static_cast<int>(min(labs(value) * 255 / 100, 255L)));
    } else if (kPwmPin[c]) {
        analogWrite(kPwmPin[c], static_cast<int>(constrain(value, 0L, 255L)));
    }
}

void schedule(uint8_t c, long value, unsigned long delay_ms, unsigned long duration_ms, long green = 0, long blue = 0) {
    if (c >= CHANNELS) return;
    Channel& ch = channels[c];
    const unsigned long now = millis();
    ch.value = value;
    ch.green = green;
    ch.blue = blue;
    ch.pending_start = true;
    ch.start_at = now + delay_ms;
    ch.pending_end = duration_ms > 0;
    ch.end_at = ch.start_at + duration_ms;
}

}  // namespace

void TolvarZuzadozo::Begin() {
    for (uint8_t c = 1; c < CHANNELS; ++c) {
        pinMode(kPwmPin[c], OUTPUT);
        if (kDirectionPin[c]) pinMode(kDirectionPin[c], OUTPUT);
    }
}

void TolvarZuzadozo::configure(const uint8_t* port_config, size_t count) {
    // Sensor ports read their inputs; the others stay outputs.
    for (size_t i = 0; i + 1 < count; i += 2) {
        const uint8_t type = port_config[i];
        if (type == TOUCH || type == IR_OBSTACLE || type == IR_LINE || type == ULTRASONIC) {
            const uint8_t channel = static_cast<uint8_t>(i / 2 + 1);
            if (channel < BUZZER_CHANNEL) pinMode(kPwmPin[channel], INPUT);
        }
    }
}

void TolvarZuzadozo::update() {
    if (updating) return;
    updating = true;
    const unsigned long now = millis();
    for (uint8_t c = 1; c < CHANNELS; ++c) {
        Channel& ch = channels[c];
        if (ch.pending_start && due(now, ch.start_at)) {
            ch.pending_start = false;
            show(c, ch, now, ch.value, ch.green, ch.blue);
        }
        if (!ch.pending_start && ch.pending_end && due(now, ch.end_at)) {
            ch.pending_end = false;
            show(c, ch, now, 0, 0, 0);
        }
    }
    updating = false;
}

void TolvarZuzadozo::setLed(uint8_t port, bool on, unsigned long delay_ms, unsigned long duration_ms) {
    schedule(port, on ? 1 : 0, delay_ms, duration_ms);
    update();
}

void TolvarZuzadozo::setMotor(uint8_t port, uint8_t direction, int speed, unsigned long delay_ms,
                              unsigned long duration_ms) {
    const long value = direction == BRAKE ? 0 : direction == ANTICLOCKWISE ? -static_cast<long>(speed) : speed;
    schedule(port, value, delay_ms, duration_ms);
    update();
}

void TolvarZuzadozo::setBuzzer(long frequency, unsigned long delay_ms, unsigned long duration_ms) {
    schedule(BUZZER_CHANNEL, frequency, delay_ms, duration_ms);
    update();
}

void TolvarZuzadozo::setRGB(int red, int green, int blue, unsigned long delay_ms, unsigned long duration_ms) {
    schedule(RGB_CHANNEL, red, delay_ms, duration_ms, green, blue);
    update();
}

void TolvarZuzadozo::setServo180(uint8_t port, int angle, unsigned long delay_ms, unsigned long duration_ms) {
    // A held angle: the servo does not go back when its time is up.
    schedule(port, angle, delay_ms, 0);
    (void)duration_ms;
    update();
}

void TolvarZuzadozo::setServo360(uint8_t servo, uint8_t direction, int speed, float delay_s, float duration_s) {
    // Continuous servos turn like motors; they share the motor ports in the order the sketch uses them.
    const long value = direction == ANTICLOCKWISE ? -static_cast<long>(speed) : direction == CLOCKWISE ? speed : 0;
    schedule(static_cast<uint8_t>(MOTORA + servo), value, static_cast<unsigned long>(delay_s * 1000),
             static_cast<unsigned long>(duration_s * 1000));
    update();
}

void TolvarZuzadozo::setWhiteBalance() { Serial.println(F("0 WHITE_BALANCE 1")); }

void TolvarZuzadozo::setMagOffsets(int offset_x, int offset_y, int offset_z, int range_x, int range_y, int range_z) {
    // The compass has no readings here; the calibration is only acknowledged.
    (void)offset_x, (void)offset_y, (void)offset_z, (void)range_x, (void)range_y, (void)range_z;
    Serial.println(F("0 MAG_OFFSETS 1"));
}

bool TolvarZuzadozo::isAnythingRunning() {
    update();
    for (uint8_t c = 1; c < CHANNELS; ++c)
        if (channels[c].pending_start || channels[c].pending_end) return true;
    return false;
}

int TolvarZuzadozo::getIR(uint8_t port) {
    update();
    const int scripted = scripted_input(port, millis());
    if (scripted >= 0) return scripted;
    return port == SENSOR1 || port == SENSOR2 ? digitalRead(kPwmPin[port]) : 0;
}

int TolvarZuzadozo::getTouch(uint8_t port) {
    update();
    const int scripted = scripted_input(port, millis());
    if (scripted >= 0) return scripted;
    return port == SENSOR1 || port == SENSOR2 ? digitalRead(kPwmPin[port]) : 0;
}

int TolvarZuzadozo::getUltrasonic() {
    update();
    return analogRead(A2) / 4;
}

void TolvarZuzadozo::getRGB(uint8_t* red, uint8_t* green, uint8_t* blue) {
    update();
    *red = static_cast<uint8_t>(analogRead(A3) / 4);
    *green = static_cast<uint8_t>(analogRead(A4) / 4);
    *blue = static_cast<uint8_t>(analogRead(A5) / 4);
}

void TolvarZuzadozo::getGyroYPR(int16_t* yaw, int16_t* pitch, int16_t* roll) {
    update();
    *yaw = *pitch = *roll = 0;
}

void TolvarZuzadozo::stopPlaying() {
    const unsigned long now = millis();
    for (uint8_t c = 1; c < CHANNELS; ++c) {
        channels[c].pending_start = channels[c].pending_end = false;
        show(c, channels[c], now, 0, 0, 0);
    }
    Serial.print(now);
    Serial.println(F(" STOP 0"));
    Serial.flush();
    // Sleeping with interrupts off halts the board for good (and ends a simulator's run).
    cli();
    set_sleep_mode(SLEEP_MODE_PWR_DOWN);
    sleep_enable();
    sleep_cpu();
}

// The core calls yield() while delay() waits: outputs start and end on time between steps.
void yield() { TolvarZuzadozo::update(); }
