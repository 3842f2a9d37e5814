. ./driver.sh
wait_window "KELVO - Colours"
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" = 200 ] && [ "$HEIGHT" = 100 ] || fail "client size ${WIDTH}x$HEIGHT"
shot
expect_pixel $((X + 5)) $((Y + 5)) 255,0,0
expect_pixel $((X + 30)) $((Y + 25)) 0,0,255
expect_pixel $((X + 190)) $((Y + 95)) 255,0,0
expect_pixel $((X + 155)) $((Y + 85)) 0,255,0
expect_marks $((X + 100)) $((Y + 50)) 30 24 0,255,0
finish
