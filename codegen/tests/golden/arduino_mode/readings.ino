#include <tolvarZuzadozo.h>

TolvarZuzadozo MAZET; 


uint8_t red_val;
uint8_t green_val;
uint8_t blue_val;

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

}

void look(){
	while(!((blue_val < 9))){}
}

void loop() {
	MAZET.getGyroYPR(&yaw_val,&pitch_val,&roll_val);
	MAZET.getRGB(&red_val,&green_val,&blue_val);
	while(!((red_val >= 240 && red_val <= 255) && (green_val >= 0 && green_val <= 15) && (blue_val >= 118 && blue_val <= 138))){}
	while(!((green_val > 100))){}
	while(!((yaw_val > 90))){}
	delay(100);
}
