; Zare helpers on laid-out faces, without a window.
lay: layout [a: field "one" b: field "two" c: check n: button "Go" [print ["ran" value]]]
a/parent-face: lay
print same? find-window a lay
; expect: true
clear-fields lay
print [mold a/text mold b/text]
; expect: "" ""
do-face n 5
; expect: ran 5
box: make face [size: 100x50 offset: 0x0]
center-face/with box make face [offset: 10x10 size: 300x150]
print box/offset
; expect: 110x60
set-face/no-show c true
set-face/no-show c true
set-face/no-show a "typed"
print [get-face c mold get-face a]
; expect: true "typed"
; A panel's value gathers its named faces.
layout [p: panel [x: field "x1" y: check true button]]
print mold get-face p
; expect: [x: "x1" y: true]
