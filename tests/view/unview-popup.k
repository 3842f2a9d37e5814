; unview closes the newest window and keeps the last one; unview/all closes
; every window. `wait []` with a popup face on the screen returns once the
; popup leaves the screen, while the main window stays open.
; display: xvfb
; driver: unview-popup.sh
screen: system/view/screen-face
main: make face [size: 120x60 text: "Main"]
view/new main
view/new make face [size: 80x40 text: "Second"]
unview
print length? screen/pane                       ; expect: 1
unview
print same? main first screen/pane              ; expect: true
view/new make face [size: 100x50 text: "Popup" feel: popface-feel]
wait []
print ["popup gone;" length? screen/pane "window left"]   ; expect: popup gone; 1 window left
unview/all
print length? screen/pane                       ; expect: 0
wait []
print "done"                                    ; expect: done
