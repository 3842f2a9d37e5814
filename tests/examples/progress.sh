. ../view/driver.sh
wait_window Progress
click 70 120
wait_window "Progress .done"
click 178 120
wait_kelvo
