. ./driver.sh
wait_window "KELVO - Again"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "40,30,150,80" ] || fail "window at $X,$Y size ${WIDTH}x$HEIGHT"
wait_window "KELVO - Tiny"
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH,$HEIGHT" = "20,20" ] || fail "tiny window ${WIDTH}x$HEIGHT"
finish
