. ../view/driver.sh
wait_window "Layout controls"
# Faces sit below one another from 20x20, 8 pixels apart.
click 60 32
xdotool type --delay 30 hello
click 27 59
click 70 88
click 70 120
click 70 152
wait_kelvo
