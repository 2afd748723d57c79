#include <tolvarZuzadozo.h>

TolvarZuzadozo MAZET; 


int speed = 70;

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
	MAZET.setMotor(MOTORA, ANTICLOCKWISE, 50);
	MAZET.setMotor(MOTORB, CLOCKWISE, 50);
	MAZET.setMotor(MOTORA, CLOCKWISE, 50);
	MAZET.setMotor(MOTORB, ANTICLOCKWISE, 50);
	MAZET.setMotor(MOTORA, CLOCKWISE, 50);
	MAZET.setMotor(MOTORB, CLOCKWISE, 50);
	MAZET.setMotor(MOTORA, ANTICLOCKWISE, 50);
	MAZET.setMotor(MOTORB, ANTICLOCKWISE, 50);
	MAZET.setMotor(MOTORA, BRAKE, 0);
	MAZET.setMotor(MOTORB, BRAKE, 0);
	MAZET.setMotor(MOTORA, CLOCKWISE, speed);
	MAZET.setMotor(MOTORB, CLOCKWISE, speed);
	delay(100);
}
