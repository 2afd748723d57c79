#include <tolvarZuzadozo.h>
#include <Servo.h>

TolvarZuzadozo MAZET; 


Servo Pin9Servo;
Servo Pin2Servo;
void setup() {
	uint8_t port_config[14] = {MOTOR,  0,
							   MOTOR,  0,
							   EMPTY,  0,
							   LED,  0,
							   EMPTY,  0,
							   TOUCH,  0,
							   EMPTY,  0};
	Serial.begin(115200);
	MAZET.Begin();
	MAZET.config_all(port_config);

	delay(2000);

	Pin9Servo.attach(9);
	Pin2Servo.attach(2);
}


void loop() {
	Pin9Servo.write(90);
	Pin2Servo.write(10);
	Pin9Servo.write(0);
	delay(100);
}
