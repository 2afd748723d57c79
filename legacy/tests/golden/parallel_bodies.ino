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
bool var_loop0_2 = false;

unsigned long prm3;

int ic0_2 = 0;

int step3_1;

unsigned long prm5;
int t_v1_3;
unsigned long prm6;
int t_v1_5;
unsigned long prm7;
int t_v0_3;

void setup(){
	Serial.begin(115200);
	QVT.Begin();

}

void loop(){
	if(step0 == 0){
		QVT.setLed(LED1,true,(0 * 1000),(2 * 1000));
		t_v0_S = ((0 * 1000)+(2 * 1000));
		step0 = 1;
	}
	if(step0 == 1){
		QVT.setMotor(MOTORA,CLOCKWISE,80,(1 * 1000),(2 * 1000));
		t_v0_1 = ((1 * 1000)+(2 * 1000));
		step0 = 2;
		prm2 = millis();
	}
	if(step0 == 2 && timer_rev(prm2, 2900)) { 
		if (QVT.getTouch(SENSOR1) ){
			var_loop0_2 = true;
		}
	}else{
		if(timer(prm2,3000) && step0 ==2 && !var_loop0_2){ 
			step0 = 3;
			prm3 = millis();
	///////////////////// im th last;
				ic0_2 = 0;
		}
	}
	if(var_loop0_2){
		if(step3_1 == 0){
			QVT.setLed(LED2,true,(0 * 1000),(1 * 1000));
			t_v1_3 = ((0 * 1000)+(1 * 1000));
			step3_1 = 1;
		}
		if(step3_1 == 1){
			QVT.setMotor(MOTORB,CLOCKWISE,80,(0 * 1000),(1 * 1000));
			t_v1_5 = ((0 * 1000)+(1 * 1000));
			step3_1 = 2;
			prm6 = millis();
		}
		int arr_1_5_6[] = {t_v1_5,t_v1_3};
		if(step3_1 == 2 && timer(prm6,calc_t_v(arr_1_5_6,sizeof(arr_1_5_6)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step3_1 = 0;
			////////////////////// im the last 
			//////////////////////  ********
			if((true)){
				step0 = 3;
				ic0_2 = 3;
			}
			var_loop0_2 = false;
		}
	}
	  
		if(step0 == 3 && !QVT.isAnythingRunning()){
			QVT.setBuzzer(440,(0 * 1000),(1 * 1000));
			t_v0_3 = ((0 * 1000)+(1 * 1000));
			step0 = 4;
			prm7 = millis();
		}
		int arr_0_3_7[] = {t_v0_3};
		if(step0 == 4 && timer(prm7,calc_t_v(arr_0_3_7,sizeof(arr_0_3_7)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step0 = 0;
		}
}
