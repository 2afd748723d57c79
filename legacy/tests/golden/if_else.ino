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

bool var_loop0_S = false;

unsigned long prmST;

bool if_else_loop0_S = false;

int entc0_S = 0;

bool eb0_S = false;

bool else_off_0_S = false;

unsigned long prm1;

int step1_e1;

unsigned long prm4;
int t_v1_1;
unsigned long prm5;
int t_v1_4;
int ic0_S = 0;

int step1_1;

unsigned long prm3;
unsigned long prm6;
int t_v0_1;

void setup(){
	Serial.begin(115200);
	QVT.Begin();

}

void loop(){
	if(step0 == 0){
		step0 = 1;
		prmST = millis();
	}
	if(step0 == 1){ 
		if (QVT.getTouch(SENSOR1) ){
			if(!else_off_0_S){
				QVT.setLed(LED1,false,0,0);
				QVT.setBuzzer(0,0,0);
				else_off_0_S = true;
			}
			entc0_S = 0;
			if_else_loop0_S = true;
			eb0_S = true;
		}else{
			if(!if_else_loop0_S){
				if(!eb0_S){
					else_off_0_S = false;
					if(step1_e1 == 0 && !QVT.isAnythingRunning()){
						QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
						t_v1_1 = ((0 * 1000)+(1 * 1000));
						step1_e1 = 1;
						prm4 = millis();
					}
					int arr_1_1_5[] = {t_v1_1};
					if(step1_e1 == 1 && timer(prm4,calc_t_v(arr_1_1_5,sizeof(arr_1_1_5)/sizeof(int)))){
						QVT.setBuzzer(880,(0 * 1000),(1 * 1000));
						t_v1_4 = ((0 * 1000)+(1 * 1000));
						step1_e1 = 2;
						prm5 = millis();
					}
				}
					entc0_S = 2;
				if(timer(prmST,entc0_S) && step0 ==1 && !if_else_loop0_S){
					step0 = 2;
					step1_e1 = 0;
					prm1 = millis();
					eb0_S = false;
								prm1 = millis();
						///////////////////// im th last;
								ic0_S = 0;
				}
			}
		}
	}
	if(if_else_loop0_S){
		if(step1_1 == 0){
			QVT.setMotor(MOTORA,CLOCKWISE,80,(0 * 1000),(1 * 1000));
			t_v1_1 = ((0 * 1000)+(1 * 1000));
			step1_1 = 1;
			prm3 = millis();
		}
		int arr_1_1_3[] = {t_v1_1};
		if(step1_1 == 1 && timer(prm3,calc_t_v(arr_1_1_3,sizeof(arr_1_1_3)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step1_1 = 0;
			////////////////////// im the last 
			//////////////////////  ********
			if((true)){
				step0 = 2;
				eb0_S = false;
				step1_e1 = 0;
			}
			if_else_loop0_S = false;
		}
	}
		if(step0 == 2 && !QVT.isAnythingRunning()){
			QVT.setLed(LED2,true,(0 * 1000),(1 * 1000));
			t_v0_1 = ((0 * 1000)+(1 * 1000));
			step0 = 3;
			prm6 = millis();
		}
		int arr_0_1_6[] = {t_v0_1};
		if(step0 == 3 && timer(prm6,calc_t_v(arr_0_1_6,sizeof(arr_0_1_6)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step0 = 0;
		}
}
