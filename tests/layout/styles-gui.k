KELVO [Title: "Style feels"]
; Every feel reacts to the mouse as its style has it: the driver clicks
; each face and drags a slider's dragger along its track; Control+Q,
; the key of a KEY face, prints the values the faces hold then.
; display: xvfb
; driver: styles-gui.sh
view layout/tight [
    panel [
        backdrop 230.230.230
        at 10x10 b: button "Go" [print "button"] [print "button alt"]
        at 120x10 tg: toggle "Off" "On" [print ["toggle" value face/text]]
        at 230x10 ro: rotary "one" "two" "three" [print ["rotary" value]]
        at 340x10 bt: btn "Small" [print "btn"] [print "btn alt"]
        at 10x50 c: check [print ["check" value]]
        at 40x50 r1: radio of 'g [print "r1"]
        at 70x50 r2: radio of 'g [print "r2"]
        at 100x50 cl: check-line "line" [print ["check-line" value]]
        at 200x50 rl1: radio-line "a" of 'h
        at 260x50 rl2: radio-line "b" of 'h
        at 340x50 ar: arrow left [print ["arrow" face/data]]
        at 10x80 s: slider 200x16 [print ["slider" value]]
        at 10x110 sc: scroller 16x100 [print ["scroller" value]]
        at 40x110 tl: text-list 150x100 data ["alpha" "beta" "gamma"] [print ["picked" value]]
        at 200x110 ch: choice "red" "green" "blue" [print ["choice" value]]
        at 310x110 dd: drop-down data ["north" "south"] [print ["drop-down" value]]
        at 10x220 pr: progress
        at 220x220 sen: sensor 30x30 [print "sensor"]
        at 260x220 bx: box 30x30 red
        at 300x220 ic: icon "ic" 40x40 [print "icon"]
        at 350x220 tx: text "hot" [print "text"]
        at 100x260 tg2: tog "T" [print ["tog" value]]
        at 240x260 ls: list 140x36 [across text 60 text 60] data [["x" 1] ["y" 2]] [print ["list" mold value]]
        at 10x300 s2: slider 200x16
        k: key #"^Q" [
            set-face pr 0.5
            print [
                get-face c get-face r1 get-face r2 get-face cl get-face rl1 get-face rl2
                get-face tg get-face ro mold get-face tl get-face ch get-face dd
                pr/pane/1/size get-face s2
            ]
            quit
        ]
    ]
]
; expect: button
; expect: toggle true On
; expect: rotary two
; expect: btn
; expect: check true
; expect: r1
; expect: r2
; expect: check-line true
; expect: arrow left
; expect: slider 0.5
; expect: scroller 0.1
; expect: picked beta
; expect: choice green
; expect: drop-down south
; expect: sensor
; expect: icon
; expect: text
; expect: tog true
; expect: list ["y" 2]
; expect: true false true true false true true two ["beta"] green south 100x16 0.888888888888889
