#include <tolvarZuzadozo.h>

TolvarZuzadozo MAZET; 


int turns = 5;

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
	for(int count0 = 0; count0 < 2; count0++){
		for(int count0 = 0; count0 < 3; count0++){
			MAZET.setLed(LED1,true);
		}
		delay(1*1000L);
	}
	for(int count2 = 0; count2 < turns; count2++){
	}
	delay(100);
}
