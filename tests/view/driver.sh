# Helpers for GUI test drivers (sourced by the *.sh drivers beside the tests).
# A driver runs beside kelvo-view on the same virtual display; it exits
# non-zero (with a message) when a check fails.

fail() {
    echo "driver: $*"
    exit 1
}

# Waits until a KELVO window titled $1 (a regular expression) is mapped and
# puts its id in WID.
wait_window() {
    for _ in $(seq 1 100); do
        WID=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$WID" ] && { sleep 0.3; return 0; }
        sleep 0.1
    done
    fail "no window named $1"
}

# Waits until no window titled $1 is left.
wait_gone() {
    for _ in $(seq 1 50); do
        [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    fail "window $1 still open"
}

shot() {
    import -window root "$KTMP/shot.png" || fail "no screenshot"
}

# Colour at screen point x y of the last screenshot, as r,g,b.
pixel() {
    convert "$KTMP/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

expect_pixel() {
    got=$(pixel "$1" "$2")
    [ "$got" = "$3" ] || fail "pixel $1,$2 is $got, expected $3"
}

# True when the rectangle x y w h of the last screenshot holds a pixel of colour r,g,b
# other than the given one (text drawn over a fill).
expect_marks() {
    n=$(convert "$KTMP/shot.png" -crop "$3x$4+$1+$2" +repage -fill black +opaque "rgb($5)" \
        -fill white -opaque "rgb($5)" -negate -format "%[fx:int(mean*w*h+0.5)]" info:)
    [ "$n" -gt 0 ] || fail "no marks in $3x$4+$1+$2 over rgb($5)"
}

# Window-relative point to screen point and click there.
click() {
    xdotool mousemove --sync --window "$WID" "$1" "$2" click 1
    sleep 0.2
}

# Waits for kelvo-view to end (the script quits when it has checked its faces).
wait_kelvo() {
    for _ in $(seq 1 80); do
        kill -0 "$KELVO_PID" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "kelvo-view still running"
}

# Tells the script that the driver is done (see fixtures/wait-driver.k).
finish() {
    touch "$KTMP/done"
}

# Asks the window to close the way a window manager does (WM_DELETE_WINDOW).
wm_close() {
    python3 "$(dirname "$KDRIVER")/fixtures/wm-close.py" "$1" || fail "cannot send close"
    sleep 0.3
}

# Waits until the program's output holds a line matching $1 (a grep pattern),
# so that a driver finishes only after its last event has been handled.
wait_output() {
    for _ in $(seq 1 100); do
        grep -q -- "$1" "$KOUT" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "no output line matching $1"
}
