import MAZET, time


a = 0

b = 1.5

def setup_function():
	global a
	global b
	pass


def loop_function():
	while True: #------loop forever------
		global a
		global b
		a = 3
		b = a






#---------Start Execution---------
setup_function()
loop_function()