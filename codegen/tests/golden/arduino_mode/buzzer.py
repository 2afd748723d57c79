import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		MAZET.buzzer('ON', 440)
		MAZET.buzzer('OFF')



#---------Start Execution---------
setup_function()
loop_function()