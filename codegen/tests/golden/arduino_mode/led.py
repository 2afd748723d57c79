import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		MAZET.led('1', 'ON')
		MAZET.led('3', 'OFF')
		MAZET.led('NULL', 'ON')



#---------Start Execution---------
setup_function()
loop_function()