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
bool var_loop0_1 = false;

unsigned long prm2;

int ic0_1 = 0;

int step2_1;

unsigned long prm4;
int t_v1_2;
unsigned long prm5;
int t_v1_4;
unsigned long prm6;
int t_v0_2;

void setup(){
	Serial.begin(115200);
	QVT.Begin();

}

void loop(){
	if(step0 == 0){
		QVT.setLed(LED2,true,(0 * 1000),(1 * 1000));
		t_v0_S = ((0 * 1000)+(1 * 1000));
		step0 = 1;
		prm1 = millis();
	}
	if(step0 == 1 && timer_rev(prm1, 900)) { 
		if (QVT.getTouch(SENSOR1) ){
			var_loop0_1 = true;
		}
	}else{
		if(timer(prm1,1000) && step0 ==1 && !var_loop0_1){ 
			step0 = 2;
			prm2 = millis();
	///////////////////// im th last;
				ic0_1 = 0;
		}
	}
	if(var_loop0_1){
		if(step2_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_2 = ((0 * 1000)+(1 * 1000));
			step2_1 = 1;
			prm4 = millis();
		}
		int arr_1_2_5[] = {t_v1_2};
		if(step2_1 == 1 && timer(prm4,calc_t_v(arr_1_2_5,sizeof(arr_1_2_5)/sizeof(int)))){
			QVT.setMotor(MOTORA,CLOCKWISE,80,(0 * 1000),(1 * 1000));
			t_v1_4 = ((0 * 1000)+(1 * 1000));
			step2_1 = 2;
			prm5 = millis();
		}
		int arr_1_4_5[] = {t_v1_4};
		if(step2_1 == 2 && timer(prm5,calc_t_v(arr_1_4_5,sizeof(arr_1_4_5)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step2_1 = 0;
			////////////////////// im the last 
			//////////////////////  ********
			if((true)){
				step0 = 2;
			}
			var_loop0_1 = false;
		}
	}
	  
		if(step0 == 2 && !QVT.isAnythingRunning()){
			QVT.setMotor(MOTORB,CLOCKWISE,80,(0 * 1000),(1 * 1000));
			t_v0_2 = ((0 * 1000)+(1 * 1000));
			step0 = 3;
			prm6 = millis();
		}
		int arr_0_2_6[] = {t_v0_2};
		if(step0 == 3 && timer(prm6,calc_t_v(arr_0_2_6,sizeof(arr_0_2_6)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step0 = 0;
		}
}
