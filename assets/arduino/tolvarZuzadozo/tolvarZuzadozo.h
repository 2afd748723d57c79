// A stand-in for the controller library that the generated sketches call, written from
// those calls so the sketches can be compiled and run on an Uno (or in simavr). Outputs start
// after their delay and end after their duration (0: they stay on); every change of an output is
// printed on Serial as "<millis> <port> <value>", so a run can be compared with another trace.
#pragma once
#include <Arduino.h>

// Ports; 0 (NULL in a sketch) is no port.
enum : uint8_t { MOTORA = 1, MOTORB, MOTORC, LED1, LED2, SENSOR1, SENSOR2 };
// Motor directions.
enum : uint8_t { CLOCKWISE = 1, ANTICLOCKWISE, BRAKE };
// What a port is configured as: port_config holds (type, value) pairs in port order.
enum : uint8_t { EMPTY = 0, LED, MOTOR, TOUCH, IR_OBSTACLE, IR_LINE, SERVO, SERVO360, COLOUR, ULTRASONIC, MPU6050 };

class TolvarZuzadozo {
public:
    void Begin();
    template <size_t N>
    void config_all(const uint8_t (&port_config)[N]) {
        configure(port_config, N);
    }

    // Without a delay and a duration (the plain sketches of Arduino mode) an output changes at
    // once and stays so.
    void setLed(uint8_t port, bool on, unsigned long delay_ms = 0, unsigned long duration_ms = 0);
    void setMotor(uint8_t port, uint8_t direction, int speed, unsigned long delay_ms = 0, unsigned long duration_ms = 0);
    void setBuzzer(long frequency, unsigned long delay_ms = 0, unsigned long duration_ms = 0);
    void setRGB(int red, int green, int blue, unsigned long delay_ms = 0, unsigned long duration_ms = 0);
    void setServo180(uint8_t port, int angle, unsigned long delay_ms = 0, unsigned long duration_ms = 0);
    // A continuous servo by its number among the sketch's servos; delay and duration in seconds.
    void setServo360(uint8_t servo, uint8_t direction, int speed, float delay_s, float duration_s);
    void setWhiteBalance();
    void setMagOffsets(int offset_x, int offset_y, int offset_z, int range_x, int range_y, int range_z);

    int getIR(uint8_t port);
    int getTouch(uint8_t port);
    int getUltrasonic();
    void getRGB(uint8_t* red, uint8_t* green, uint8_t* blue);
    void getGyroYPR(int16_t* yaw, int16_t* pitch, int16_t* roll);

    // Whether an output is still waiting to start or to end.
    bool isAnythingRunning();
    // The program has ended: every output off, then the board halts.
    void stopPlaying();

    // Starts and ends outputs whose time has come; runs in every call and while the sketch waits.
    static void update();

private:
    void configure(const uint8_t* port_config, size_t count);
};
