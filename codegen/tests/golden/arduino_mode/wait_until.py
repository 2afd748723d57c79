import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		while not (False):
			pass
		while not (MAZET.touch_sensor.value('4')):
			pass



#---------Start Execution---------
setup_function()
loop_function()