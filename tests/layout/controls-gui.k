KELVO [Title: "Layout controls"]
; A laid-out window: typing into the field, ticking the check box and the
; toggle, stepping the rotary, then pressing the button, whose action reads
; every face through get-face; set-face then changes them back. The native
; controls act through the styles' feels: the toggle shows its second text,
; the rotary its next one.
; display: xvfb
; driver: controls-gui.sh
view layout [
    f: field
    c: check
    t: toggle "Off" "On"
    r: rotary "one" "two" "three"
    b: button "Go" [
        print [mold get-face f get-face c get-face t t/text get-face r]
        set-face f "reset"
        set-face c false
        print [mold get-face f get-face c]
        quit
    ]
]
; expect: "hello" true true On two
; expect: "reset" false
