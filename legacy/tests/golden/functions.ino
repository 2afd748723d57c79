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
unsigned long prm2;
int t_v0_1;
int stepf3_0;

unsigned long prm4;
int t_v0_3;
unsigned long prm5;
int t_v0_4;

void blink(int* st_u, int st_c, bool next){
	if(stepf3_0 == 0){
		QVT.setLed(LED1,true,(0 * 1000),(0.5 * 1000));
		t_v0_3 = ((0 * 1000)+(0.5 * 1000));
		stepf3_0 = 1;
		prm4 = millis();
	}
	int arr_0_3_5[] = {t_v0_3};
	if(stepf3_0 == 1 && timer(prm4,calc_t_v(arr_0_3_5,sizeof(arr_0_3_5)/sizeof(int)))){
		QVT.setLed(LED1,true,(0.5 * 1000),(0.5 * 1000));
		t_v0_4 = ((0.5 * 1000)+(0.5 * 1000));
		stepf3_0 = 2;
		prm5 = millis();
	}
	int arr_0_4_5[] = {t_v0_4};
	if(stepf3_0 == 2 && timer(prm5,calc_t_v(arr_0_4_5,sizeof(arr_0_4_5)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
		stepf3_0 = 0;
			*st_u = ++st_c;
	}
}

void setup(){
	Serial.begin(115200);
	QVT.Begin();

}

void loop(){
	if(step0 == 0){
		blink (&step0,0,true);
		prm1 = millis();
	}
	int arr_0_S_2[] = {};
	if(step0 == 1 && timer(prm1,calc_t_v(arr_0_S_2,sizeof(arr_0_S_2)/sizeof(int)))){
		QVT.setLed(LED2,true,(0 * 1000),(1 * 1000));
		t_v0_1 = ((0 * 1000)+(1 * 1000));
		step0 = 2;
		prm2 = millis();
	}
	int arr_0_1_2[] = {t_v0_1};
	if(step0 == 2 && timer(prm2,calc_t_v(arr_0_1_2,sizeof(arr_0_1_2)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
		step0 = 0;
		QVT.stopPlaying();
	}
}
