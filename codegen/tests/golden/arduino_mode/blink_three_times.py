import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		for count in range (3):
			MAZET.led('1', 'ON')
			time.sleep(0.5)
			MAZET.led('1', 'OFF')
			time.sleep(0.5)
		MAZET.buzzer('ON', 440)
		time.sleep(1)
		MAZET.buzzer('OFF')



#---------Start Execution---------
setup_function()
loop_function()