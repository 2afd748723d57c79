import MAZET, time


speed = 80

def setup_function():
	global speed
	pass


def loop_function():
	while True: #------loop forever------
		global speed
		MAZET.motor('A', 'ON', 'CLOCKWISE', 100)
		MAZET.motor('B', 'ON', 'ANTICLOCKWISE', 60)
		MAZET.motor('C', 'OFF')
		MAZET.motor('A', 'ON', 'CLOCKWISE', speed)





#---------Start Execution---------
setup_function()
loop_function()