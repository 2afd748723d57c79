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
	for(int count0 = 0; count0 < 3; count0++){
		MAZET.setLed(LED1,true);
		delay(0.5*1000L);
		MAZET.setLed(LED1,false);
		delay(0.5*1000L);
	}
	MAZET.setBuzzer(440);
	delay(1*1000L);
	MAZET.setBuzzer(0);
	delay(100);
}
