import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		if (MAZET.touch_sensor.value('2')):
			MAZET.led('1', 'ON')
		else:
			MAZET.led('1', 'OFF')
		if (False):
			pass



#---------Start Execution---------
setup_function()
loop_function()