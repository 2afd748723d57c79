#include <tolvarZuzadozo.h>

TolvarZuzadozo MAZET; 


int16_t yaw_val;
int16_t pitch_val;
int16_t roll_val;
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

	MAZET.getGyroYPR(&yaw_val,&pitch_val,&roll_val);
	MAZET.setLed(LED1,true);
	while(!((yaw_val > 0))){}
}


void loop() {
	delay(100);
}
