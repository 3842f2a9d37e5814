. ../view/driver.sh
wait_window Calculator
# Keys are 50x40, 4 apart, from 20x54: columns at x 45 99 153 207,
# rows at y 74 118 162 206.
click 45 74; click 207 206; click 99 74; click 153 206
click 207 118; click 99 162; click 153 206
click 207 74; click 45 206; click 153 206
python3 ../view/fixtures/wm-close.py "$WID" || fail "cannot send close"
wait_kelvo
