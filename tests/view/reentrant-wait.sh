. ./driver.sh
wait_window "KELVO - Reentrant"
click 50 30
click 150 30
sleep 0.3
finish
