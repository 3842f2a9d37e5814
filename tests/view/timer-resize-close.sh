. ./driver.sh
wait_window "KELVO - Timer"
sleep 0.6
xdotool windowsize "$WID" 300 160
sleep 0.4
wm_close "$WID"
wm_close "$WID"
wait_gone "KELVO - Timer"
