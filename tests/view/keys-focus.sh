. ./driver.sh
wait_window "KELVO - Keys"
click 50 22
xdotool type --delay 30 ab
xdotool key Tab
xdotool type --delay 30 cd
xdotool key ctrl+a F5 Return
sleep 0.3
finish
