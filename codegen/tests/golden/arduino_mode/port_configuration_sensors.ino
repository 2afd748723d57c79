#include <tolvarZuzadozo.h>

TolvarZuzadozo MAZET; 


void setup() {
	uint8_t port_config[14] = {MOTOR,  0,
							   SERVO,  90,
							   LED,  0,
							   IR_OBSTACLE,  100,
							   COLOUR,  1,
							   TOUCH,  0,
							   ULTRASONIC,  0};
	Serial.begin(115200);
	MAZET.Begin();
	MAZET.config_all(port_config);

	delay(2000);

}


void loop() {
	delay(100);
}
