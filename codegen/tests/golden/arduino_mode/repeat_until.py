import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		while not (True):
			MAZET.led('1', 'ON')
		while not (MAZET.touch_sensor.value('2')):
			MAZET.led('1', 'OFF')



#---------Start Execution---------
setup_function()
loop_function()