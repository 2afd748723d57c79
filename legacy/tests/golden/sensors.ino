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

unsigned long prm3;
int t_v1_1;
bool var_loop0_1 = false;

unsigned long prm4;

int step4_1;

unsigned long prm6;
int t_v1_4;
bool var_loop0_4 = false;

unsigned long prm7;

int step7_1;

unsigned long prm9;
int t_v1_7;
bool var_loop0_7 = false;

unsigned long prm10;

int step10_1;

unsigned long prm13;
int t_v1_10;
bool var_loop0_10 = false;

uint8_t red_val;
uint8_t green_val;
uint8_t blue_val;

unsigned long prm14;

int step14_1;

unsigned long prm16;
int t_v1_14;
bool var_loop0_14 = false;

int16_t yaw_val;
int16_t pitch_val;
int16_t roll_val;
unsigned long prm17;

int step17_1;

unsigned long prm20;
int t_v1_17;
bool var_loop0_17 = false;

int16_t yaw23;
int16_t pitch23;
int16_t roll23;

unsigned long prm21;

int step21_1;

unsigned long prm24;
int t_v1_21;

void setup(){
	Serial.begin(115200);
	QVT.Begin();

}

void loop(){
	QVT.getGyroYPR(&yaw23,&pitch23,&roll23);
	QVT.getGyroYPR(&yaw_val,&pitch_val,&roll_val);
	QVT.getRGB(&red_val,&green_val,&blue_val);
	if(step0 >= 0 && step0 <= 6){
		if (QVT.getIR(SENSOR1)){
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
			prm3 = millis();
		}
		int arr_1_1_3[] = {t_v1_1};
		if(step1_1 == 1 && timer(prm3,calc_t_v(arr_1_1_3,sizeof(arr_1_1_3)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step1_1 = 0;
			////////////////////// im the start 
			step0 = 1;
			var_loop0_S = false;
		}
	}
	  
	if((step0 >= 0 && step0 <= 6)){ 
		if (QVT.getTouch(SENSOR1) == false){
			var_loop0_1 = true;
	}else{
		if(step0 ==1 && !var_loop0_1){ 
			step0 = 2;
			}
		}
	}
	if(var_loop0_1){
		if(step4_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_4 = ((0 * 1000)+(1 * 1000));
			step4_1 = 1;
			prm6 = millis();
		}
		int arr_1_4_6[] = {t_v1_4};
		if(step4_1 == 1 && timer(prm6,calc_t_v(arr_1_4_6,sizeof(arr_1_4_6)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step4_1 = 0;
			step0 = 2;
			var_loop0_1 = false;
		}
	}
	  
	if((step0 >= 0 && step0 <= 6)){ 
		if (QVT.getIR(SENSOR2) == true){
			var_loop0_4 = true;
	}else{
		if(step0 ==2 && !var_loop0_4){ 
			step0 = 3;
			}
		}
	}
	if(var_loop0_4){
		if(step7_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_7 = ((0 * 1000)+(1 * 1000));
			step7_1 = 1;
			prm9 = millis();
		}
		int arr_1_7_9[] = {t_v1_7};
		if(step7_1 == 1 && timer(prm9,calc_t_v(arr_1_7_9,sizeof(arr_1_7_9)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step7_1 = 0;
			step0 = 3;
			var_loop0_4 = false;
		}
	}
	  
	if((step0 >= 0 && step0 <= 6)){ 
		if ((QVT.getUltrasonic() < 20 )){
				var_loop0_7 = true;
		}else{
			if(step0 ==3 && !var_loop0_7){ 
				step0 = 4;
				}
			}
		}
		if(var_loop0_7){
		if(step10_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_10 = ((0 * 1000)+(1 * 1000));
			step10_1 = 1;
			prm13 = millis();
		}
		int arr_1_10_13[] = {t_v1_10};
		if(step10_1 == 1 && timer(prm13,calc_t_v(arr_1_10_13,sizeof(arr_1_10_13)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step10_1 = 0;
			step0 = 4;
			var_loop0_7 = false;
		}
	}
	  
	if((step0 >= 0 && step0 <= 6)){ 
		if ((red_val > 240 && red_val < 255) && (green_val > 0 && green_val < 10) && (blue_val > 118 && blue_val < 138)){
			var_loop0_10 = true;
	}else{
		if(step0 ==4 && !var_loop0_10){ 
			step0 = 5;
			}
		}
	}
	if(var_loop0_10){
		if(step14_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_14 = ((0 * 1000)+(1 * 1000));
			step14_1 = 1;
			prm16 = millis();
		}
		int arr_1_14_16[] = {t_v1_14};
		if(step14_1 == 1 && timer(prm16,calc_t_v(arr_1_14_16,sizeof(arr_1_14_16)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step14_1 = 0;
			step0 = 5;
			var_loop0_10 = false;
		}
	}
	  
	if((step0 >= 0 && step0 <= 6)){ 
		if ((yaw_val >= 90 )){
				var_loop0_14 = true;
		}else{
			if(step0 ==5 && !var_loop0_14){ 
				step0 = 6;
				}
			}
		}
		if(var_loop0_14){
		if(step17_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_17 = ((0 * 1000)+(1 * 1000));
			step17_1 = 1;
			prm20 = millis();
		}
		int arr_1_17_20[] = {t_v1_17};
		if(step17_1 == 1 && timer(prm20,calc_t_v(arr_1_17_20,sizeof(arr_1_17_20)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step17_1 = 0;
			step0 = 6;
			var_loop0_14 = false;
		}
	}
	  
	if((step0 >= 0 && step0 <= 6)){ 
		if ((pitch23 >= 10 )){
				var_loop0_17 = true;
		}else{
			if(timer(prmST,0) && step0 ==6 && !var_loop0_17 && !var_loop0_14 && !var_loop0_10 && !var_loop0_7 && !var_loop0_4 && !var_loop0_1 && !var_loop0_S){ 
				step0 = 0;
				}
			}
		}
		if(var_loop0_17){
		if(step21_1 == 0){
			QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
			t_v1_21 = ((0 * 1000)+(1 * 1000));
			step21_1 = 1;
			prm24 = millis();
		}
		int arr_1_21_24[] = {t_v1_21};
		if(step21_1 == 1 && timer(prm24,calc_t_v(arr_1_21_24,sizeof(arr_1_21_24)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step21_1 = 0;
			if((true && !var_loop0_14 && !var_loop0_10 && !var_loop0_7 && !var_loop0_4 && !var_loop0_1 && !var_loop0_S))
				step0 = 0;
 			var_loop0_17 = false;
		}
	}
	  
}
