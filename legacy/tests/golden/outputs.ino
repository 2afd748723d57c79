#include "tolvarZuzadozo.h"

TolvarZuzadozo QVT;

bool timer(unsigned long since, long ms){
	return (long)(millis() - since) >= ms;
}

bool timer_rev(unsigned long since, long ms){
	return (long)(millis() - since) < ms;
}

int calc_t_v(int arr_t_v[], int size){
	int longest = 0;
	for (int i = 0; i < size; i++) if (arr_t_v[i] > longest) longest = arr_t_v[i];
	return longest;
}

int step0;

unsigned long prm1;
int t_v0_S;
unsigned long prm2;
int t_v0_1;
unsigned long prm3;
int t_v0_2;
unsigned long prm4;
int t_v0_3;
unsigned long prm5;
int t_v0_4;
unsigned long prm6;
int t_v0_5;
unsigned long prm7;
unsigned long prm8;

void setup(){
	Serial.begin(115200);
	QVT.Begin();

}

void loop(){
	if(step0 == 0){
		QVT.setLed(LED1,true,(0.5 * 1000),(2 * 1000));
		t_v0_S = ((0.5 * 1000)+(2 * 1000));
		step0 = 1;
		prm1 = millis();
	}
	int arr_0_S_2[] = {t_v0_S};
	if(step0 == 1 && timer(prm1,calc_t_v(arr_0_S_2,sizeof(arr_0_S_2)/sizeof(int)))){
		QVT.setLed(LED2,false,(0 * 1000),(1 * 1000));
		t_v0_1 = ((0 * 1000)+(1 * 1000));
		step0 = 2;
		prm2 = millis();
	}
	int arr_0_1_3[] = {t_v0_1};
	if(step0 == 2 && timer(prm2,calc_t_v(arr_0_1_3,sizeof(arr_0_1_3)/sizeof(int)))){
		QVT.setMotor(MOTORB,ANTICLOCKWISE,80,(0 * 1000),(1 * 1000));
		t_v0_2 = ((0 * 1000)+(1 * 1000));
		step0 = 3;
		prm3 = millis();
	}
	int arr_0_2_4[] = {t_v0_2};
	if(step0 == 3 && timer(prm3,calc_t_v(arr_0_2_4,sizeof(arr_0_2_4)/sizeof(int)))){
		QVT.setBuzzer(440,(0 * 1000),(2 * 1000));
		t_v0_3 = ((0 * 1000)+(2 * 1000));
		step0 = 4;
	}
	if(step0 == 4){
		QVT.setRGB(10,20,30,(0 * 1000),(1 * 1000));
		t_v0_4 = ((0 * 1000)+(1 * 1000));
		step0 = 5;
		prm5 = millis();
	}
	int arr_0_4_6[] = {t_v0_4,t_v0_3};
	if(step0 == 5 && timer(prm5,calc_t_v(arr_0_4_6,sizeof(arr_0_4_6)/sizeof(int)))){
		QVT.setServo180(MOTORA,45,(0 * 1000),(1 * 1000));
		t_v0_5 = ((0 * 1000)+(1 * 1000));
		step0 = 6;
		prm6 = millis();
	}
	int arr_0_5_7[] = {t_v0_5};
	if(step0 == 6 && timer(prm6,calc_t_v(arr_0_5_7,sizeof(arr_0_5_7)/sizeof(int)))){
		QVT.setServo360(1,CLOCKWISE,50,0,1);
		step0 = 7;
		prm7 = millis();
	}
	int arr_0_6_8[] = {};
	if(step0 == 7 && timer(prm7,calc_t_v(arr_0_6_8,sizeof(arr_0_6_8)/sizeof(int)))){
		QVT.stopPlaying();
		step0 = 8;
		prm8 = millis();
	}
	int arr_0_7_8[] = {};
	if(step0 == 8 && timer(prm8,calc_t_v(arr_0_7_8,sizeof(arr_0_7_8)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
		step0 = 0;
	}
}
