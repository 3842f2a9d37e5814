. ./driver.sh
wait_window "KELVO/Zare"
xdotool windowfocus --sync "$WID" key Return
wait_gone "KELVO/Zare"
wait_window "Pick one"
xdotool windowfocus --sync "$WID" key Escape
wait_gone "Pick one"
