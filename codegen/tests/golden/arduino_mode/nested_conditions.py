import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		while (MAZET.touch_sensor.value('2')):
			if (MAZET.touch_sensor.value('4')):
				for count in range (2):
					MAZET.led('1', 'ON')
			else:
				if (MAZET.touch_sensor.value('2')):
					MAZET.motor('A', 'ON', 'CLOCKWISE', 100)
			MAZET.led('3', 'ON')



#---------Start Execution---------
setup_function()
loop_function()