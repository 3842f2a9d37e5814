. ./driver.sh
wait_window "KELVO - Quit"
click 30 30
wait_kelvo
