import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		MAZET.set_white_balance()
		time.sleep(40)
		time.sleep(0.25)



#---------Start Execution---------
setup_function()
loop_function()