. ../view/driver.sh
# Each requester is a window of its own: the driver waits for the next
# window of the title (a new one, as several share a title) and answers.
next() {
    old=$WID
    for _ in $(seq 1 100); do
        WID=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$WID" ] && [ "$WID" != "$old" ] && { sleep 0.3; return 0; }
        sleep 0.1
    done
    fail "no new window named $1"
}
key() {
    xdotool key "$1"
    sleep 0.2
}
next Question; click 178 58
next Question; key Escape
next Question; key Return
next Question; key Escape
next Information; key Return
next Text; xdotool type --delay 30 Ada; key Return
next Password; xdotool type --delay 30 secret; key Return
next Choose; click 100 78
# The month after March 2026 starts on a Wednesday: the 6th is the first
# Monday of the second row.
next Date; click 217 32; click 35 106
next Colour; click 144 32; click 158 92
next Folder; click 100 128; click 70 306
next Text; python3 ../view/fixtures/wm-close.py "$WID" || fail "cannot send close"
wait_kelvo
