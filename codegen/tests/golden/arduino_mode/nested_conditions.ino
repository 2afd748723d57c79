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
	while (MAZET.getTouch(SENSOR1)){
		if (MAZET.getTouch(SENSOR2)){
			for(int count0 = 0; count0 < 2; count0++){
				MAZET.setLed(LED1,true);
			}
		}else{
			if (MAZET.getTouch(SENSOR1)){
				MAZET.setMotor(MOTORA, CLOCKWISE, 100);
			}
		}
		MAZET.setLed(LED2,true);
	}
	delay(100);
}
