#include <tolvarZuzadozo.h>

TolvarZuzadozo MAZET; 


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
	MAZET.setRGB(10, 20, 30);
	MAZET.setRGB(0, 0, 0);
	delay(100);
}
