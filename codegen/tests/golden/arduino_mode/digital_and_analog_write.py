import MAZET, time


def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		MAZET.digital_write('7', 'HIGH');
		MAZET.digital_write('7', 'LOW');
		MAZET.analog_write('5', 128)



#---------Start Execution---------
setup_function()
loop_function()