import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		if (MAZET.touch_sensor.value('2')):
			MAZET.led('1', 'ON')
		MAZET.motor('A', 'ON', 'CLOCKWISE', 100)



#---------Start Execution---------
setup_function()
loop_function()