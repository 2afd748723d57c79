import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		MAZET.rgb_led('ON', 10, 20, 30)
		MAZET.rgb_led('OFF');



#---------Start Execution---------
setup_function()
loop_function()