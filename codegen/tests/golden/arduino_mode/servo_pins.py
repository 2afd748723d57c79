import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		MAZET.servo('Pin9', 90)
		MAZET.servo('Pin2', 10)
		MAZET.servo('Pin9', 0)



#---------Start Execution---------
setup_function()
loop_function()