; Without the answer variable the requesters show the window system's
; dialogs: the alert box titled "KELVO/Zare" (no time events while it is up)
; and the file chooser, both dismissed here by the driver.
; display: xvfb
; driver: dialogs.sh
ticks: 0
view/new make face [size: 100x50 text: "Ticking" pane: reduce [
    make face [size: 10x10 rate: 20 feel: make face/feel [
        engage: func [face action event] [ticks: ticks + 1]]]]]
wait 0.3
before: ticks
alert "Hello from the test"
print ["ticks while the alert was up:" ticks - before]
print mold request-file/title "Pick one"
; expect: ticks while the alert was up: 0
; expect: none
