; Bad items are reported and the rest of the block is still laid out.
lay: layout [button nonsense-word 12 "x" button at "here" button]
print length? lay/pane
; expect: Unknown word or style: nonsense-word
; expect: Misplaced item: 12
; expect: Misplaced item: "x"
; expect: Expected position or size: "here"
; expect: 3
stylize [a: no-such-style b: 12]
; expect: No such style: no-such-style
; expect: Invalid style for: b
; A style defined from itself has nothing to inherit; the definition still
; pending takes the next face, so nothing is placed.
lay: layout [style loop loop button]
print length? lay/pane
; expect: No such style: loop
; expect: 0
; Panels nested deeply end with an error, not a crash.
deep: [button]
loop 1000 [deep: reduce ['panel deep]]
print error? try [layout deep]
; expect: true
; Facets of the wrong type for the styles with sub-faces still give faces
; whose value can be set and shown.
shown: copy []
foreach spec [
    [text-list data 5] [drop-down data 7] [rotary data "x"] [slider -5x-5]
    [scroller 0x0] [progress 1x1] [text-list 10x10] [panel 5] [choice] [check-line 1.5]
] [
    lay: layout spec
    face: first lay/pane
    set-face/no-show face get-face face
    append shown reduce [face/style mold get-face face]
]
print form shown
; expect: text-list [] drop-down "" rotary "x" slider 0 scroller 0 progress 0 text-list [] panel [] choice none check-line true
