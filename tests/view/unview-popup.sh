. ./driver.sh
wait_window "KELVO - Popup"
wm_close "$WID"
wait_gone "KELVO - Popup"
