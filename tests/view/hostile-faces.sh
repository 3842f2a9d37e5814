. ./driver.sh
wait_window "KELVO - Hostile"
click 20 70
click 70 70
click 20 120
wait_gone "KELVO - Hostile"
finish
