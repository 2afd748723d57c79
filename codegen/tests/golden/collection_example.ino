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
int condition1_count = 0;

int step2;
int t_step2;
unsigned long timer2;
unsigned long t_total2;
bool condition2 = false;
bool condition2_met = false;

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
void blink(){
	if(step2 == 0){

		reset_step(&t_step2, &step2, &timer2);
		unsigned long array0[] = {  };
		t_total2 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
	}

	if(step2 == 1){
		QVT.setLed(LED2,true,(0 * 1000L),(1 * 1000L));
		unsigned long var0 =((0 * 1000L)+(1 * 1000L));

		reset_step(&t_step2, &step2, &timer2);
		unsigned long array0[] = { var0 };
		t_total2 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
	}

	if(step2 == 2){
		step2 = 0;
		//&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&
		condition2 = false;
		condition2_met = false;
	}else{
		step2  = state_changer(timer2 , t_total2 , t_step2 );
	}
}

void _Depth1(){
	if(step1 == 0){
		QVT.setLed(LED1,true,(0 * 1000L),(1 * 1000L));
		unsigned long var0 =((0 * 1000L)+(1 * 1000L));

		reset_step(&t_step1, &step1, &timer1);
		unsigned long array0[] = { var0 };
		t_total1 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
	}

	if(step1 == 1){
		step1 = 0;
		//&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&
		condition1_count++;//&&&&&&&&&&
	}else{
		step1  = state_changer(timer1 , t_total1 , t_step1 );
	}
}

void _Depth0(){
	if(step0 == 0){
		QVT.setMotor(MOTORA,CLOCKWISE,100,(0 * 1000L),(1 * 1000L));
		unsigned long var0 =((0 * 1000L)+(1 * 1000L));

		reset_step(&t_step0, &step0, &timer0);
		unsigned long array0[] = { var0 };
		t_total0 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
		condition1 = true;
	}

	if(condition1){
		if(condition1_count < 10){
			condition1_met = true;
			delay(30);
			_Depth1();
		}else{
			condition1_met = false;
			condition1 = false;
			condition1_count = 0;
		}
	}
	if(!condition1_met){
	if(step0 == 1){
		condition1 = false;
		QVT.setBuzzer(200,(0 * 1000L),(1 * 1000L));
		unsigned long var0 =((0 * 1000L)+(1 * 1000L));

		reset_step(&t_step0, &step0, &timer0);
		unsigned long array0[] = { var0 };
		t_total0 = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));
	}

	if(step0 == 2){
		step0 = 0;
		//*******************************************************************************************
	}else{
		step0  = state_changer(timer0 , t_total0 , t_step0 );
	}
	}
}


void loop() {
	_Depth0();
	delay(100);
}
