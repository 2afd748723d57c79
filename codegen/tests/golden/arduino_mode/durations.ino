#include <tolvarZuzadozo.h>

TolvarZuzadozo MAZET; 


unsigned long timer0 = 0;
unsigned long timer1 = 0;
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

	pinMode(8,OUTPUT);
	pinMode(9,OUTPUT);
}


void loop() {
	timer0 = millis();
	while (((millis() - timer0) < 40 * 1000L)){
		MAZET.setLed(LED1,true);
		MAZET.setMotor(MOTORA, CLOCKWISE, 100);
		MAZET.setBuzzer(200);
		MAZET.setRGB(255, 255, 255);
		digitalWrite(8,LOW);
		analogWrite(9,0);
		MAZET.setMotor(MOTORA, ANTICLOCKWISE, 50);
		MAZET.setMotor(MOTORB, CLOCKWISE, 50);
	}
	MAZET.setLed(LED1,false);
	MAZET.setMotor(MOTORA,BRAKE,0);
	MAZET.setBuzzer(0);
	MAZET.setRGB(0,0,0);
	digitalWrite(8, LOW);
	analogWrite(9, 0);
	MAZET.setMotor(MOTORA,BRAKE,0);
	MAZET.setMotor(MOTORB,BRAKE,0);
	timer1 = millis();
	while (((millis() - timer1) < 1.5 * 1000L)){
		MAZET.setLed(LED2,true);
	}
	MAZET.setLed(LED2,false);
	delay(100);
}
