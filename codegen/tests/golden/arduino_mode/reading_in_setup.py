import MAZET, time


def setup_function():
	MAZET.led('1', 'ON')
	while not ((MAZET.compass_sensor.value('NULL') > 0)):
		pass

def loop_function():
	while True: #------loop forever------
		pass



#---------Start Execution---------
setup_function()
loop_function()