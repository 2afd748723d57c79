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

bool while_loop0_S = false;

unsigned long prmST;

bool while_flagA1 = false;
bool while_flagB1 = false;
unsigned long prm1;

int step1_1;

bool var_loop1_1 = false;

int rpc3 = 0;
unsigned long prm3;

int ic1_1 = 0;

int step3_2;

bool var_loop2_3 = false;

unsigned long prm4;

int step4_3;

unsigned long prm6;
int t_v3_4;
unsigned long prm7;
int t_v1_3;

void setup(){
	Serial.begin(115200);
	QVT.Begin();

}

void loop(){
	if(step0 >= 0 && step0 <= 0){ 
		if (QVT.getTouch(SENSOR1) ){
			var_loop0_S = true;
			while_flagA1 = true;
			while_flagB1 = false;
		}else{
			while_flagB1 = true;
		if(step0 ==0 && !var_loop0_S){ 
			step0 = 0;
			}
		}
	}
	if(var_loop0_S){
			if(step1_1 == 0){
				if (rpc3 < 2){
					var_loop1_1 = true;
				}else{
				if(timer(prm1,0) && step1_1 ==0 && !var_loop1_1){ 
					step1_1 = 1;
					prm3 = millis();
			///////////////////// im th last;
						ic1_1 = 0;
						rpc3 = 0;
 					}
				}
			}
								if(var_loop1_1){
					if((step3_2 >= -1 && step3_2 <= 0)){ 
						if (QVT.getTouch(SENSOR2) ){
							var_loop2_3 = true;
					}else{
						if(timer(prm3,1000) && step3_2 ==0 && !var_loop2_3){ 
							step3_2 = 0;
							var_loop1_1 = false;
							}
						}
					}
								if(var_loop2_3){
				if(step4_3 == 0){
					QVT.setLed(LED1,true,(0 * 1000),(1 * 1000));
					t_v3_4 = ((0 * 1000)+(1 * 1000));
					step4_3 = 1;
					prm6 = millis();
				}
				int arr_3_4_6[] = {t_v3_4};
				if(step4_3 == 1 && timer(prm6,calc_t_v(arr_3_4_6,sizeof(arr_3_4_6)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
					step4_3 = 0;
					if((true))
					step3_2 = 0;
					var_loop1_1 = false;
					var_loop2_3 = false;
				}
			}
			  
				int arr_1_1_4[] = {};
				if(step3_2 == 1 && timer(prm3,calc_t_v(arr_1_1_4,sizeof(arr_1_1_4)/sizeof(int)))){
					step3_2 = 0;
					////////////////////// im the last 
					step1_1 = 0;
					var_loop1_1 = false;
				}
			}
		if(step1_1 == 1){
			QVT.setMotor(MOTORA,CLOCKWISE,80,(0 * 1000),(1 * 1000));
			t_v1_3 = ((0 * 1000)+(1 * 1000));
			step1_1 = 2;
			prm7 = millis();
		}
		int arr_1_3_7[] = {t_v1_3};
		if(step1_1 == 2 && timer(prm7,calc_t_v(arr_1_3_7,sizeof(arr_1_3_7)/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU
			step1_1 = 0;
			if((true))
			step0 = 0;
			var_loop0_S = false;
		}
	}
		if(while_flagA1 == true && while_flagB1 == true){
					var_loop2_3 = false;
					step4_3 = 0;
					QVT.setLed(LED1,false,0,0);
					QVT.setMotor(MOTORA,BRAKE,0,0,0);
			step1_1 = 0;
			var_loop0_S = false;
			var_loop0_S = false;
			while_flagA1 = false;
			while_flagB1 = false;
		}
}
