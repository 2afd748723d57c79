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

int rpc1 = 0;
unsigned long prm1;

int ic0_S = 0;

int step1_1;

unsigned long prm2;
int t_v1_1;
unsigned long prm3;
int t_v1_2;
unsigned long prm4;
int t_v0_1;

void setup(){
	Serial.begin(115200);
	QVT.Begin();

}

void loop(){
	if(step0 == 0){
		if (rpc1 < 3){
			var_loop0_S = true;
		}else{
		if(step0 ==0 && !var_loop0_S){ 
			step0 = 1;
			prm1 = millis();
	///////////////////// im th last;
				ic0_S = 0;
				rpc1 = 0;
 			}
		}
	}
		if(var_loop0_S){
		if(step1_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_1 = ((0 * 1000)+(1 * 1000));
			step1_1 = 1;
			prm2 = millis();
		}
		int arr_1_1_3[] = {t_v1_1};
		if(step1_1 == 1 && timer(prm2,calc_t_v(arr_1_1_3,sizeof(arr_1_1_3)/sizeof(int)))){
			QVT.setLed(LED2,true,(0 * 1000),(1 * 1000));
			t_v1_2 = ((0 * 1000)+(1 * 1000));
			step1_1 = 2;
			prm3 = millis();
		}
		int arr_1_2_3[] = {t_v1_2};
		if(step1_1 == 2 && timer(prm3,calc_t_v(arr_1_2_3,sizeof(arr_1_2_3)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step1_1 = 0;
			////////////////////// im the last 
			//////////////////////  ********
			rpc1++;
			var_loop0_S = false;
		}
	}
		if(step0 == 1 && !QVT.isAnythingRunning()){
			QVT.setMotor(MOTORA,CLOCKWISE,80,(0 * 1000),(1 * 1000));
			t_v0_1 = ((0 * 1000)+(1 * 1000));
			step0 = 2;
			prm4 = millis();
		}
		int arr_0_1_4[] = {t_v0_1};
		if(step0 == 2 && timer(prm4,calc_t_v(arr_0_1_4,sizeof(arr_0_1_4)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step0 = 0;
		}
}
