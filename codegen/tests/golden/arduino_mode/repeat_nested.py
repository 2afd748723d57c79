import MAZET, time


turns = 5

def setup_function():
	global turns
	pass


def loop_function():
	while True: #------loop forever------
		global turns
		for count in range (2):
			for count in range (3):
				MAZET.led('1', 'ON')
			time.sleep(1)
		for count in range (turns):
			pass





#---------Start Execution---------
setup_function()
loop_function()