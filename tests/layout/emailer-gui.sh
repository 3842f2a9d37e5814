. ../view/driver.sh
wait_window Email
# The body area is below the To and Subject rows.
click 200 150
xdotool type --delay 20 "Hello from the composer"
# Send is below the area.
click 70 354
wait_kelvo
