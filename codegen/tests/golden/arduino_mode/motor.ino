#include <tolvarZuzadozo.h>

TolvarZuzadozo MAZET; 


int speed = 80;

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

}


void loop() {
	MAZET.setMotor(MOTORA, CLOCKWISE, 100);
	MAZET.setMotor(MOTORB, ANTICLOCKWISE, 60);
	MAZET.setMotor(MOTORC, CLOCKWISE, 0);
	MAZET.setMotor(MOTORA, CLOCKWISE, speed);
	delay(100);
}
