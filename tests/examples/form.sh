. ../view/driver.sh
wait_window Form
click 200 32; xdotool type --delay 20 Ada
click 200 64; xdotool type --delay 20 ada@example.org
click 125 94
click 210 126
click 160 252
python3 ../view/fixtures/wm-close.py "$WID" || fail "cannot send close"
wait_kelvo
