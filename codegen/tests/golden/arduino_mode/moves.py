import MAZET, time


speed = 70

def setup_function():
	global speed
	pass


def loop_function():
	while True: #------loop forever------
		global speed
		MAZET.motor('A', 'ON', 'ANTICLOCKWISE', 50)
		MAZET.motor('B', 'ON', 'CLOCKWISE', 50)
		MAZET.motor('A', 'ON', 'CLOCKWISE', 50)
		MAZET.motor('B', 'ON', 'ANTICLOCKWISE', 50)
		MAZET.motor('A', 'ON', 'CLOCKWISE', 50)
		MAZET.motor('B', 'ON', 'CLOCKWISE', 50)
		MAZET.motor('A', 'ON', 'ANTICLOCKWISE', 50)
		MAZET.motor('B', 'ON', 'ANTICLOCKWISE', 50)
		MAZET.motor('A', 'OFF')
		MAZET.motor('B', 'OFF')
		MAZET.motor('A', 'ON', 'CLOCKWISE', speed)
		MAZET.motor('B', 'ON', 'CLOCKWISE', speed)





#---------Start Execution---------
setup_function()
loop_function()