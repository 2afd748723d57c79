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

unsigned long prm2;
unsigned long prm3;
int t_v0_2;
unsigned long prm5;

int speed = 40;

void setup(){
	Serial.begin(115200);
	QVT.Begin();

}

void loop(){
	if(step0 == 0){
	speed = 60;
		step0 = 1;
		prm2 = millis();
	}
	int arr_0_S_3[] = {};
	if(step0 == 1 && timer(prm2,calc_t_v(arr_0_S_3,sizeof(arr_0_S_3)/sizeof(int)))){
		QVT.setMotor(MOTORA,CLOCKWISE,speed,(0 * 1000),(1 * 1000));
		t_v0_2 = ((0 * 1000)+(1 * 1000));
		step0 = 2;
		prm3 = millis();
	}
	int arr_0_2_5[] = {t_v0_2};
	if(step0 == 2 && timer(prm3,calc_t_v(arr_0_2_5,sizeof(arr_0_2_5)/sizeof(int)))){
	speed = (speed +  5);
		step0 = 3;
		prm5 = millis();
	}
	int arr_0_3_5[] = {};
	if(step0 == 3 && timer(prm5,calc_t_v(arr_0_3_5,sizeof(arr_0_3_5)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
		step0 = 0;
	}
}
