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
