; get-face, set-face, clear-face and reset-face per style, without a window.
; Each row: a face, the value set, then what get-face gives after set-face,
; after clear-face and after reset-face.
lay: layout [
    f: field "start" i: info "i" a: area "x" t: text "t" b: button "B"
    c: check cl: check-line "c" r: radio rl: radio-line "r" tg: toggle "off" "on" tg2: tog "a"
    ro: rotary "one" "two" "three" ch: choice "x" "y" dd: drop-down data ["p" "q"]
    s: slider sc: scroller pr: progress tl: text-list data ["a" "b" "c"]
    led1: led an: anim sen: sensor
]
rows: reduce [
    f "typed" i "shown" a "two^/lines" t "label" b "press" dd "q"
    c true cl true r true rl true tg true tg2 true led1 true
    ro "three" ch "y" s 0.5 sc 2 pr 0.25 tl ["b"] an 2 sen 42
]
foreach [face value] rows [
    set-face/no-show face value
    prin [face/style mold get-face face "| "]
    clear-face/no-show face
    prin [mold get-face face "| "]
    reset-face/no-show face
    print mold get-face face
]
; expect: field "typed" | "" | ""
; expect: info "shown" | "" | ""
; expect: area "two^/lines" | "" | ""
; expect: text "label" | "" | ""
; expect: button "press" | "" | ""
; expect: drop-down "q" | "" | ""
; expect: check true | false | false
; expect: check-line true | false | false
; expect: radio true | false | false
; expect: radio-line true | false | false
; expect: toggle true | false | false
; expect: tog true | false | false
; expect: led true | false | false
; expect: rotary "three" | "one" | "one"
; expect: choice "y" | "x" | "x"
; expect: slider 0.5 | 0 | 0
; expect: scroller 1 | 0 | 0
; expect: progress 0.25 | 0 | 0
; expect: text-list ["b"] | [] | []
; expect: anim 2 | 1 | 1
; expect: sensor 42 | none | none

; set-face answers the face; a value outside a rotary's texts changes nothing.
print same? f set-face/no-show f "again"
; expect: true
set-face/no-show ro "nine"
print ro/text
; expect: one

; Setting a value moves what shows it: the slider's dragger, the progress
; bar, the ticked mark of a check line, the text list's highlighted line,
; the toggle's text.
set-face/no-show s 1
set-face/no-show pr 0.5
set-face/no-show cl true
set-face/no-show tl "c"
set-face/no-show tg true
print [s/pane/1/offset pr/pane/1/size cl/pane/1/data tl/pane/4/text tl/pane/4/color tl/pane/2/color tg/text]
; expect: 0x180 100x16 true c 255.240.120 none on

; A panel's value is the block of its named faces' values.
layout [p: panel [pf: field "in" pc: check pr2: rotary "a" "b"]]
set-face/no-show p [pf: "out" pc: true pr2: "b"]
print mold get-face p
; expect: [pf: "out" pc: true pr2: "b"]
clear-face/no-show p
print mold get-face p
; expect: [pf: "" pc: false pr2: "a"]

; A list shows one row face per item of its data through its pane function:
; a row number gives the row filled with that item, a point the row number.
layout [l: list 200x60 [across text 50 text 80] data [["a" 1] ["b" 2] ["c" 3] ["d" 4]]]
row: l/pane l 2
print [row/offset row/pane/1/text row/pane/2/text l/pane l 0x30 none? l/pane l 5]
; expect: 0x18 b 2 2 true
