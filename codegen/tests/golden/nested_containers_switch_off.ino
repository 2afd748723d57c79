#include <tolvarZuzadozo.h>

TolvarZuzadozo QVT; 

int step0;
int t_step0;
unsigned long timer0;
unsigned long t_total0;

int step1;
int t_step1;
unsigned long timer1;
unsigned long t_total1;
bool condition1 = false;
bool condition1_met = false;
bool condition1_met_once = false;

int step2;
int t_step2;
unsigned long timer2;
unsigned long t_total2;
bool condition2 = false;
bool condition2_met = false;
bool condition2_met_once = false;

int step3;
int t_step3;
unsigned long timer3;
unsigned long t_total3;
bool condition3 = false;
bool condition3_met = false;

int step4;
int t_step4;
unsigned long timer4;
unsigned long t_total4;
bool condition4 = false;
bool condition4_met = false;
bool condition4_met_once = false;
bool set_off4_else = false;
bool condition4_else = false;
bool condition4_else_met = false;

int step5;
int t_step5;
unsigned long timer5;
unsigned long t_total5;

int step6;
int t_step6;
unsigned long timer6;
unsigned long t_total6;
bool condition5 = false;
bool condition5_met = false;
int condition5_count = 0;

int step7;
int t_step7;
unsigned long timer7;
unsigned long t_total7;
bool condition6 = false;
bool condition6_met = false;

void setup() {
	uint8_t port_config[8] = {MOTOR,  0,
							   MOTOR,  0,
							   LED,  0,
							   TOUCH,  0};
	Serial.begin(115200);
	QVT.Begin();
	QVT.config_all(port_config);

	delay(2000);
}

int state_changer(unsigned long _timer, unsigned long _t_tolal, int _t_step){
	if(millis() - _timer >= _t_tolal){
		_t_step++;
		return _t_step; 
	}
	else{
		return -1;
	}
}

void reset_step(int* _t_step, int* _step, unsigned long* _timer){
	*_t_step = *_step;
	*_step = -1;
	*_timer = millis();
}

unsigned long calc_t_v(unsigned long arr_t_v[], unsigned long size){
	unsigned long max_v = 0;
	for(int i = 0; i < size; i++){
		if(arr_t_v[i] > max_v){
			max_v = arr_t_v[i];
		}
	}
	return max_v;
}
void _Depth6(){
	if(step7 == 0){
		QVT.setMotor(MOTORB,CLOCKWISE,100,(0 * 1000L),(1 * 1000L));
		unsigned long var0 =((0 * 1000L)+(1 * 1000L));

		reset_step(&t_step7, &step7, &timer7);
		unsigned long array0[] = { var0 };
		t_total7 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
	}

	if(step7 == 1){
		step7 = 0;
		//&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&
	}else{
		step7  = state_changer(timer7 , t_total7 , t_step7 );
	}
}

void _Depth5(){
	if(step6 == 0){
		QVT.setLed(SENSOR2,true,(0 * 1000L),(1 * 1000L));
		unsigned long var0 =((0 * 1000L)+(1 * 1000L));

		reset_step(&t_step6, &step6, &timer6);
		unsigned long array0[] = { var0 };
		t_total6 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
	}

	if(step6 == 1){
		step6 = 0;
		//&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&
		condition5_count++;//&&&&&&&&&&
	}else{
		step6  = state_changer(timer6 , t_total6 , t_step6 );
	}
}

void _Depth4_else(){
	if(step5 == 0){

		reset_step(&t_step5, &step5, &timer5);
		unsigned long array0[] = {  };
		t_total5 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
	}

	if(step5 == 1){
		step5 = 0;
		//&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&
		condition4_else = false;
		condition4_else_met = false;
	}else{
		step5  = state_changer(timer5 , t_total5 , t_step5 );
	}
}

void _Depth4(){
	if(step4 == 0){
		QVT.setMotor(MOTORA,CLOCKWISE,100,(0 * 1000L),(1 * 1000L));
		unsigned long var0 =((0 * 1000L)+(1 * 1000L));

		reset_step(&t_step4, &step4, &timer4);
		unsigned long array0[] = { var0 };
		t_total4 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
	}

	if(step4 == 1){
		step4 = 0;
		//&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&
		condition4_met = false;
		condition4_met_once = false;
	}else{
		step4  = state_changer(timer4 , t_total4 , t_step4 );
	}
}

void _Depth3(){
	if(step3 == 0){
		QVT.setLed(LED2,true,(0 * 1000L),(1 * 1000L));
		unsigned long var0 =((0 * 1000L)+(1 * 1000L));

		reset_step(&t_step3, &step3, &timer3);
		unsigned long array0[] = { var0 };
		t_total3 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
	}

	if(step3 == 1){
		step3 = 0;
		//&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&
		condition3_met = false;
	}else{
		step3  = state_changer(timer3 , t_total3 , t_step3 );
	}
}

void _Depth2(){
	if(step2 == 0){
		QVT.setLed(LED1,true,(0 * 1000L),(1 * 1000L));
		unsigned long var0 =((0 * 1000L)+(1 * 1000L));

		reset_step(&t_step2, &step2, &timer2);
		unsigned long array0[] = { var0 };
		t_total2 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
	}

	if(step2 == 1){
		step2 = 0;
		//&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&
	}else{
		step2  = state_changer(timer2 , t_total2 , t_step2 );
	}
}

void _Depth1(){
	if(step1 == 0){

		reset_step(&t_step1, &step1, &timer1);
		unsigned long array0[] = {  };
		t_total1 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
		condition2 = true;
		condition3 = true;
		condition4 = true;
		condition4_met_once = false;
	}

	if(condition2){
		if(QVT.getTouch(SENSOR1)){
			condition2_met = true;
			condition2_met_once = true;
		}else{
			if(condition2_met_once){
				QVT.setLed(LED1,false,0,0);
				condition2_met = false;
				step2 = 0;
				condition2_met_once = false;
			}
		}
		if(condition2_met){
			delay(30);
			_Depth2();
		}
	}
	if(condition3){
		if(false){
			condition3_met = true;
		}
		if(condition3_met){
			delay(30);
			_Depth3();
		}
	}
	if(condition4){
		if(false){
			condition4_met = true;
			condition4_met_once = true;
			condition4_else = false;
			condition4_else_met = false;
			step5 = 0;
			if(!set_off4_else){
				set_off4_else = true;
			}
		}else{
			if(!condition4_met_once){
				condition4_else_met = true;
				set_off4_else = false;
				condition4_met_once = false;
			}
		}
		if(condition4_met){
			delay(30);
			_Depth4();
		}
		if(condition4_else_met){
			delay(30);
			_Depth4_else();
		}
	}
	if(!condition2_met && !condition3_met && !condition4_met && !condition4_else_met){
	if(step1 == 1){
		condition2 = false;
		condition3 = false;
		condition4 = false;

		reset_step(&t_step1, &step1, &timer1);
		unsigned long array0[] = {  };
		t_total1 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
		condition5 = true;
	}

	if(condition5){
		if(condition5_count < 2){
			condition5_met = true;
			delay(30);
			_Depth5();
		}else{
			condition5_met = false;
			condition5 = false;
			condition5_count = 0;
		}
	}
	if(!condition5_met){
	if(step1 == 2){
		condition5 = false;

		reset_step(&t_step1, &step1, &timer1);
		unsigned long array0[] = {  };
		t_total1 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
		condition6 = true;
	}

	if(condition6){
		if(millis() - 0  < 2147483000){
			condition6_met = true;
			_Depth6();
		}
	}
	if(!condition6_met){
		if(step1 == 3){
			step1 = 0;
			condition6 = false;
			//&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&
		}else{
			step1  = state_changer(timer1 , t_total1 , t_step1 );
		}
	}
	}
	}
}

void _Depth0(){
	if(step0 == 0){

		reset_step(&t_step0, &step0, &timer0);
		unsigned long array0[] = {  };
		t_total0 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
		condition1 = true;
	}

	if(condition1){
		if(QVT.getTouch(SENSOR1)){
			condition1_met = true;
			condition1_met_once = true;
		}else{
			if(condition1_met_once){
				condition2_met = false;
				condition2_met_once = false;
				step2 = 0;
				QVT.setLed(LED1,false,0,0);
				condition3_met = false;
				step3 = 0;
				QVT.setLed(LED2,false,0,0);
				condition4_met = false;
				step4 = 0;
				condition4_else = false;
				condition4_else_met = false;
				step5 = 0;
				QVT.setMotor(MOTORA,BRAKE,0,0,0);
				QVT.setLed(SENSOR2,false,0,0);
				QVT.setMotor(MOTORB,BRAKE,0,0,0);
				condition1_met = false;
				step1 = 0;
				condition1_met_once = false;
				unsigned long array0[] = {  };
				t_total0 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
			}
		}
		if(condition1_met){
			delay(30);
			_Depth1();
		}
	}
	if(!condition1_met){
		if(step0 == 1){
			step0 = 0;
			condition1 = false;
			//*******************************************************************************************
			condition1_met = false;
		}else{
			step0  = state_changer(timer0 , t_total0 , t_step0 );
		}
	}
}


void loop() {
	_Depth0();
	delay(100);
}
