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

	pinMode(7,INPUT);
	pinMode(A2,INPUT);
}


void loop() {
	while(!((MAZET.getTouch(SENSOR1) == false))){}
	while(!((MAZET.getIR(SENSOR2) == true))){}
	while(!((MAZET.getUltrasonic() < 20))){}
	while(!(digitalRead(7))){}
	while(!((analogRead(A2) > 512))){}
	delay(100);
}
