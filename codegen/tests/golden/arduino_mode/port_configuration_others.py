import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		pass



#---------Start Execution---------
setup_function()
loop_function()