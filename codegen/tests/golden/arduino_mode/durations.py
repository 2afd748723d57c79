import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		timer0 = time.time()
		while ((time.time() - timer0) < 40):
			MAZET.led('1', 'ON')
			MAZET.motor('A', 'ON', 'CLOCKWISE', 100)
			MAZET.buzzer('ON', 200)
			MAZET.rgb_led('ON', 255, 255, 255)
			MAZET.digital_write('8', 'LOW');
			MAZET.analog_write('9', 0)
			MAZET.motor('A', 'ON', 'ANTICLOCKWISE', 50)
			MAZET.motor('B', 'ON', 'CLOCKWISE', 50)
		timer1 = time.time()
		while ((time.time() - timer1) < 1.5):
			MAZET.led('3', 'ON')



#---------Start Execution---------
setup_function()
loop_function()