import MAZET, time


start_time = time.time()

def setup_function():
	pass

def loop_function():
	while True: #------loop forever------
		MAZET.led('1', 'ON')
		millis = int((time.time() - start_time)*1000)
		while not ((millis > 5000)):
			pass



#---------Start Execution---------
setup_function()
loop_function()