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

unsigned long prm1;

int step1_1;

unsigned long prm5;
int t_v1_1;
bool var_loop0_1 = false;

unsigned long prm6;

int step6_1;

unsigned long prm8;
int t_v1_6;

void setup(){
	Serial.begin(115200);
	QVT.Begin();

}

void loop(){
	if(step0 >= 0 && step0 <= 1){
		if ((QVT.getTouch(SENSOR1)  || QVT.getIR(SENSOR2))){
				var_loop0_S = true;
		}else{
			if(step0 ==0 && !var_loop0_S){ 
				step0 = 1;
				}
			}
		}
		if(var_loop0_S){
		if(step1_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_1 = ((0 * 1000)+(1 * 1000));
			step1_1 = 1;
			prm5 = millis();
		}
		int arr_1_1_5[] = {t_v1_1};
		if(step1_1 == 1 && timer(prm5,calc_t_v(arr_1_1_5,sizeof(arr_1_1_5)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step1_1 = 0;
			////////////////////// im the start 
			step0 = 1;
			var_loop0_S = false;
		}
	}
	  
	if((step0 >= 0 && step0 <= 1)){ 
		if ((true  != false )){
				var_loop0_1 = true;
		}else{
			if(timer(prmST,0) && step0 ==1 && !var_loop0_1 && !var_loop0_S){ 
				step0 = 0;
				}
			}
		}
		if(var_loop0_1){
		if(step6_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_6 = ((0 * 1000)+(1 * 1000));
			step6_1 = 1;
			prm8 = millis();
		}
		int arr_1_6_8[] = {t_v1_6};
		if(step6_1 == 1 && timer(prm8,calc_t_v(arr_1_6_8,sizeof(arr_1_6_8)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step6_1 = 0;
			if((true && !var_loop0_S))
				step0 = 0;
 			var_loop0_1 = false;
		}
	}
	  
}
