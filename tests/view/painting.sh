. ./driver.sh
wait_window "KELVO - Paint"
eval "$(xdotool getwindowgeometry --shell "$WID")"
shot
expect_pixel $((X + 50)) $((Y + 0)) 255,0,0
expect_pixel $((X + 50)) $((Y + 99)) 0,0,255
expect_pixel $((X + 124)) $((Y + 10)) 0,0,255
expect_pixel $((X + 102)) $((Y + 10)) 255,255,255
expect_pixel $((X + 151)) $((Y + 1)) 110,120,130
expect_pixel $((X + 150)) $((Y + 0)) 255,255,255
expect_pixel $((X + 160)) $((Y + 20)) 255,255,255
expect_pixel $((X + 45)) $((Y + 145)) 0,200,0
expect_pixel $((X + 255)) $((Y + 55)) 255,255,0
expect_pixel $((X + 269)) $((Y + 59)) 255,255,0
expect_pixel $((X + 275)) $((Y + 55)) 255,255,255
expect_pixel $((X + 125)) $((Y + 135)) 255,255,255
expect_pixel $((X + 175)) $((Y + 125)) 255,0,0
expect_pixel $((X + 195)) $((Y + 145)) 0,0,0
finish
