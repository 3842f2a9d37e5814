. ./driver.sh
wait_window "KELVO - Mouse"
click 70 65
click 125 75
click 65 115
xdotool mousemove --window "$WID" 80 180
sleep 0.3
xdotool mousemove --window "$WID" 70 65 click --repeat 2 --delay 80 1
sleep 0.3
finish
