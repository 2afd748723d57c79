import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		MAZET.servo('3', 45)



#---------Start Execution---------
setup_function()
loop_function()