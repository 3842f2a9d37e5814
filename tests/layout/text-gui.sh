. ../view/driver.sh
wait_window "Text editing"
# The field at 20x20: type, select the last word, cut it, paste it in front.
click 120 32
xdotool type --delay 30 "hello world"
for _ in 1 2 3 4 5; do xdotool key shift+Left; done
xdotool key ctrl+x Home ctrl+v
sleep 0.2
# Tab goes on to the second field.
xdotool key Tab
xdotool type --delay 30 next
# The area at 20x84 (200x80) shows its first lines; Control+End scrolls to
# the last ones, so what it shows changes.
shot
convert "$KTMP/shot.png" -crop 180x60+25+90 +repage "$KTMP/top.png"
click 120 120
xdotool key ctrl+End
sleep 0.4
shot
convert "$KTMP/shot.png" -crop 180x60+25+90 +repage "$KTMP/end.png"
[ "$(compare -metric AE "$KTMP/top.png" "$KTMP/end.png" null: 2>&1)" != "0" ] || fail "the area did not scroll"
# The field with an effect at 20x172: the engine takes the keys.
click 150 184
xdotool key End ctrl+shift+Left ctrl+x Home ctrl+v
sleep 0.2
# What the engine cut is on the system clipboard: the native field pastes it.
click 120 64
xdotool key End ctrl+v
sleep 0.2
click 60 216
wait_kelvo
