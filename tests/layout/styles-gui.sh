. ../view/driver.sh
wait_window "Style feels"
click 60 22
click 170 22
click 280 22
click 360 21
click 18 58
click 48 58; click 78 58
click 140 58
click 205 58; click 265 58
click 350 60
click 110 88
click 18 205
click 80 130
click 250 122; click 250 165
click 400 122; click 350 165
click 235 235
click 275 235
click 320 240
click 360 227
click 110 270
click 300 287
xdotool mousemove --sync --window "$WID" 20 308 mousedown 1
xdotool mousemove --sync --window "$WID" 120 308
xdotool mousemove --sync --window "$WID" 180 308 mouseup 1
sleep 0.2
xdotool key ctrl+q
wait_kelvo
