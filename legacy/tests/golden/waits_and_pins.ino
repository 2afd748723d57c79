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
unsigned long prm3;
bool var_loop0_3 = false;

unsigned long prm4;

int step4_1;

unsigned long prm6;
int t_v1_4;
bool var_loop0_4 = false;

unsigned long prmIV;

unsigned long prm7;

int step7_1;

unsigned long prm10;
int t_v1_7;

void setup(){
	Serial.begin(115200);
	QVT.Begin();

	pinMode(7,OUTPUT);
	pinMode(5,OUTPUT);
	pinMode(8,INPUT);
	pinMode(A2,INPUT);
}

void loop(){
	if(step0 == 0){
		t_v0_S = ((0 * 1000)+(2 * 1000));
		step0 = 1;
		prm1 = millis();
	}
	int arr_0_S_2[] = {t_v0_S};
	if(step0 == 1 && timer(prm1,calc_t_v(arr_0_S_2,sizeof(arr_0_S_2)/sizeof(int)))){
		digitalWrite(7,HIGH);
		step0 = 2;
		prm2 = millis();
	}
	int arr_0_1_3[] = {};
	if(step0 == 2 && timer(prm2,calc_t_v(arr_0_1_3,sizeof(arr_0_1_3)/sizeof(int)))){
		analogWrite(5,128);
		step0 = 3;
		prm3 = millis();
	}
	if((step0 >= 3 && step0 <= 4 && timer_rev(prm3, -100))  || false){
		if (digitalRead(8)){
				var_loop0_3 = true;
		}else{
			if(step0 ==3 && !var_loop0_3){ 
				step0 = 4;
				}
			}
		}
		if(var_loop0_3){
		if(step4_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_4 = ((0 * 1000)+(1 * 1000));
			step4_1 = 1;
			prm6 = millis();
		}
		int arr_1_4_6[] = {t_v1_4};
		if(step4_1 == 1 && timer(prm6,calc_t_v(arr_1_4_6,sizeof(arr_1_4_6)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step4_1 = 0;
			step0 = 4;
			var_loop0_3 = false;
		}
	}
	  
	if((step0 >= 3 && step0 <= 4 && timer_rev(prm3, -100) && timer(prm3,0) || var_loop0_3)){ 
		if ((analogRead(A2) > 100 )){
				var_loop0_4 = true;
		}else{
			if(timer(prm3,0) && step0 ==4 && !var_loop0_4 && !var_loop0_3){ 
				step0 = 0;
				}
			}
		}
		if(var_loop0_4){
		if(step7_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_7 = ((0 * 1000)+(1 * 1000));
			step7_1 = 1;
			prm10 = millis();
		}
		int arr_1_7_10[] = {t_v1_7};
		if(step7_1 == 1 && timer(prm10,calc_t_v(arr_1_7_10,sizeof(arr_1_7_10)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step7_1 = 0;
			if((true && !var_loop0_3))
				step0 = 0;
 			var_loop0_4 = false;
		}
	}
	  
}
