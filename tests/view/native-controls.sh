. ./driver.sh
wait_window "KELVO - Controls"
eval "$(xdotool getwindowgeometry --shell "$WID")"
shot
# The host-drawn button: its fill, its outer bevel in the edge colour and
# the inner bevel light and dark from it.
expect_pixel $((X + 50)) $((Y + 90)) 0,0,200
expect_pixel $((X + 10)) $((Y + 98)) 200,200,200
expect_pixel $((X + 11)) $((Y + 98)) 241,241,241
expect_pixel $((X + 88)) $((Y + 98)) 100,100,100
click 50 22
sleep 0.3
xdotool type --delay 30 hello
click 20 62
click 110 182
click 50 98
wait_output '^action:'
finish
