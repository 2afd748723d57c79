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

void setup(){
	Serial.begin(115200);
	QVT.Begin();

}

void loop(){
	if(step0 == 0){
		QVT.setMotor(MOTORA,CLOCKWISE,70,(0 * 1000),(1 * 1000));
		QVT.setMotor(MOTORB,ANTICLOCKWISE,70,(0 * 1000),(1 * 1000));
		t_v0_S = ((0 * 1000)+(1 * 1000));
		step0 = 1;
		prm1 = millis();
	}
	int arr_0_S_2[] = {t_v0_S};
	if(step0 == 1 && timer(prm1,calc_t_v(arr_0_S_2,sizeof(arr_0_S_2)/sizeof(int)))){
		QVT.setMotor(MOTORB,CLOCKWISE,70,(0 * 1000),(1 * 1000));
		QVT.setMotor(MOTORA,ANTICLOCKWISE,70,(0 * 1000),(1 * 1000));
		t_v0_1 = ((0 * 1000)+(1 * 1000));
		step0 = 2;
		prm2 = millis();
	}
	int arr_0_1_3[] = {t_v0_1};
	if(step0 == 2 && timer(prm2,calc_t_v(arr_0_1_3,sizeof(arr_0_1_3)/sizeof(int)))){
		QVT.setMotor(MOTORB,ANTICLOCKWISE,70,(0 * 1000),(1 * 1000));
		QVT.setMotor(MOTORA,ANTICLOCKWISE,70,(0 * 1000),(1 * 1000));
		t_v0_2 = ((0 * 1000)+(1 * 1000));
		step0 = 3;
		prm3 = millis();
	}
	int arr_0_2_4[] = {t_v0_2};
	if(step0 == 3 && timer(prm3,calc_t_v(arr_0_2_4,sizeof(arr_0_2_4)/sizeof(int)))){
		QVT.setMotor(MOTORB,BRAKE,70,(0 * 1000),(1 * 1000));
		QVT.setMotor(MOTORA,BRAKE,70,(0 * 1000),(1 * 1000));
		t_v0_3 = ((0 * 1000)+(1 * 1000));
		step0 = 4;
		prm4 = millis();
	}
	int arr_0_3_4[] = {t_v0_3};
	if(step0 == 4 && timer(prm4,calc_t_v(arr_0_3_4,sizeof(arr_0_3_4)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
		step0 = 0;
	}
}
