KELVO [Title: "Layout controls"]
; A laid-out window: typing into the field, ticking the check box and the
; toggle, then pressing the button, whose action reads every face through
; get-face; set-face then changes them back.
; display: xvfb
; driver: controls-gui.sh
view layout [
    f: field
    c: check
    t: toggle "Off" "On"
    b: button "Go" [
        print [mold get-face f get-face c get-face t]
        set-face f "reset"
        set-face c false
        print [mold get-face f get-face c]
        quit
    ]
]
; expect: "hello" true true
; expect: "reset" false
