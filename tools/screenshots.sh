#!/bin/sh
# Takes screenshots of some examples for the README: each example runs on a
# virtual X server, gets a little input through xdotool, and its window is
# saved as docs/<name>.png. Needs xvfb, xdotool and imagemagick (make deps).
#   tools/screenshots.sh [path/to/kelvo-view]
set -e
cd "$(dirname "$0")/.."
BIN=$(realpath "${1:-build/kelvo-view}")
[ -x "$BIN" ] || { echo "no kelvo-view at $BIN (build it first)"; exit 1; }
export BIN GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1

xvfb-run -a -s "-screen 0 800x600x24" sh -s <<'INNER'
set -e
WID=
# Starts an example and waits for its window (title $2).
start() {
    "$BIN" "examples/$1.k" >/dev/null 2>&1 &
    PID=$!
    for _ in $(seq 1 100); do
        WID=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1)
        [ -n "$WID" ] && { sleep 0.5; return 0; }
        sleep 0.1
    done
    echo "no window for $1"; kill "$PID"; exit 1
}
click() { xdotool mousemove --sync --window "$WID" "$1" "$2" click 1; sleep 0.2; }
drag() {
    xdotool mousemove --sync --window "$WID" "$1" "$2" mousedown 1
    xdotool mousemove --sync --window "$WID" "$3" "$4"; sleep 0.1
    xdotool mousemove --sync --window "$WID" "$5" "$6" mouseup 1; sleep 0.2
}
save() {
    sleep 0.3
    import -window "$WID" "docs/$1.png"
    kill "$PID"; wait "$PID" 2>/dev/null || true
    echo "docs/$1.png"
}

start calc Calculator
click 45 74; click 99 74; click 207 206; click 99 118; click 153 206
save calc

start paint Paint
drag 60 90 160 150 260 100
click 137 32
drag 60 200 170 120 300 250
save paint

start form Form
click 200 32; xdotool type --delay 20 "Ada Lovelace"
click 200 64; xdotool type --delay 20 "ada@example.org"
click 125 94; click 210 126
save form
INNER
