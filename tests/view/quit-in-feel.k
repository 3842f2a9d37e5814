; `quit` inside a feel ends the program once the window
; system's frames are left behind.
; display: xvfb
; driver: quit-in-feel.sh
view make face [size: 100x60 text: "Quit" pane: reduce [
    make face [size: 100x60 feel: make face/feel [
        engage: func [face action event] [if action = 'down [print "quitting" quit]]]]]]
print "not reached"
; expect: quitting
