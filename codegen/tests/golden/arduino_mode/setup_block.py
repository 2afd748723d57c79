import MAZET, time


def setup_function():
	MAZET.motor('A', 'ON', 'CLOCKWISE', 100)
	if (MAZET.touch_sensor.value('2')):
		pass

def loop_function():
	while True: #------loop forever------
		MAZET.led('1', 'ON')



#---------Start Execution---------
setup_function()
loop_function()