KELVO [Title: "Text editing"]
; Editing text with the keyboard: in a native field (typing, selecting with
; Shift and the arrows, cutting and pasting, Tab to the next field), in a
; native area that scrolls to its end, and in a field with an effect, which
; the host draws and the text engine edits; both cut and paste through the
; system clipboard. The area's text is longer than 4095 characters, and
; all of it comes back from the native control.
; display: xvfb
; driver: text-gui.sh
lines: copy ""
repeat n 600 [append lines reform ["line" n newline]]
view layout [
    f: field
    g: field
    a: area 200x80 lines
    e: field "abc def" effect [gradient 250.250.250 230.230.230]
    button "Done" [
        print [mold get-face f mold get-face g mold get-face e length? a/text]
        quit
    ]
]

; expect: "worldhello " "nextdef" "defabc " 5892
