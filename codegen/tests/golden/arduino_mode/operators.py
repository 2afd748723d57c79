import MAZET, time


n = 1

def setup_function():
	global n
	pass


def loop_function():
	while True: #------loop forever------
		global n
		while not ((MAZET.touch_sensor.value('2') and (False or False))):
			pass
		while not ((False != True)):
			pass
		n = (n * 2)





#---------Start Execution---------
setup_function()
loop_function()