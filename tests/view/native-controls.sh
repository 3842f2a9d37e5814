. ./driver.sh
wait_window "KELVO - Controls"
eval "$(xdotool getwindowgeometry --shell "$WID")"
shot
# The host-drawn button: its fill and its outer bevel in the base edge colour.
expect_pixel $((X + 50)) $((Y + 90)) 0,0,200
expect_pixel $((X + 10)) $((Y + 98)) 110,120,130
click 50 22
xdotool type --delay 30 hello
click 20 62
click 50 98
sleep 0.3
finish
