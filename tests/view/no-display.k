; Without a display the program boots and runs scripts; the screen is
; 1024x768; opening a window writes one line and the script goes on, and
; waiting on no windows returns at once.
; env: DISPLAY=
; env: WAYLAND_DISPLAY=
print system/view/screen-face/size                    ; expect: 1024x768
w: make face [size: 200x100 text: "None"]
view w
view/new make face [size: 10x10]
print length? system/view/screen-face/pane            ; expect: 2
wait 0.05
wait []
show w
unview/all
print [length? system/view/screen-face/pane size-text make face [text: "AA"]]  ; expect: 0 18x14
; expect-stderr: ** Zare: no display; windows cannot be shown
