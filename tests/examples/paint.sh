. ../view/driver.sh
wait_window Paint
# The canvas starts at 20x52: the stroke goes from 40x38 to 140x98 in it.
xdotool mousemove --sync --window "$WID" 60 90 mousedown 1
xdotool mousemove --sync --window "$WID" 110 120
xdotool mousemove --sync --window "$WID" 160 150 mouseup 1
sleep 0.2
click 367 32
for _ in $(seq 1 50); do [ -f "$KTMP/paint.png" ] && break; sleep 0.1; done
[ -f "$KTMP/paint.png" ] || fail "no paint.png"
sleep 0.3
mid=$(convert "$KTMP/paint.png" -format "%[fx:int(255*p{90,68}.r)],%[fx:int(255*p{90,68}.g)]" info:)
[ "$mid" = "0,0" ] || fail "no stroke at 90,68 (pixel $mid)"
corner=$(convert "$KTMP/paint.png" -format "%[fx:int(255*p{300,200}.r)]" info:)
[ "$corner" = "255" ] || fail "paint where no stroke went (pixel $corner)"
python3 ../view/fixtures/wm-close.py "$WID" || fail "cannot send close"
wait_kelvo
