import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		while not ((MAZET.touch_sensor.value('2') == false)):
			pass
		while not ((MAZET.ir_sensor.value('4') == true)):
			pass
		while not ((MAZET.ultrasonic_sensor.value('4') < 20)):
			pass
		while not (MAZET.digital_read('7')):
			pass
		while not ((MAZET.analog_read('A2') > 512)):
			pass



#---------Start Execution---------
setup_function()
loop_function()