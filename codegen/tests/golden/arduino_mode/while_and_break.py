import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		while (MAZET.touch_sensor.value('2')):
			MAZET.led('1', 'ON')



#---------Start Execution---------
setup_function()
loop_function()