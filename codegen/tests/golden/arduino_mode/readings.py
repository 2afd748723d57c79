import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		while not (MAZET.color_sensor.value.IsNearTo('3', 250, 5, 128)):
			pass
		while not ((MAZET.color_sensor.green_value('3') > 100)):
			pass
		while not ((MAZET.compass_sensor.value('4') > 90)):
			pass

def look():
	while not ((MAZET.color_sensor.blue_value('NULL') < 9)):
		pass


#---------Start Execution---------
setup_function()
loop_function()