. ../view/driver.sh
wait_window "Editor - notes.txt"
click 200 150
xdotool type --delay 20 "hello editor"
xdotool key ctrl+s
for _ in $(seq 1 50); do [ -s "$KTMP/notes.txt" ] && break; sleep 0.1; done
xdotool key ctrl+q
wait_kelvo
