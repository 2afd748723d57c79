import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		blink()

def blink():
	MAZET.led('1', 'ON')
	time.sleep(1)


#---------Start Execution---------
setup_function()
loop_function()