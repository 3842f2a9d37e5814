; parse errors: set on text, bad copy/set targets, errors from actions,
; and rules that recurse without end.

report: func [code /local e] [e: disarm try code print [e/id e/arg1]]

report [parse "a" [set x skip]]
; expect: invalid-arg set
report [parse [1] [copy 5 skip]]
; expect: invalid-arg set
report [parse [1] [set]]
; expect: invalid-arg set
report [parse "abc" [skip (1 / 0) to end]]
; expect: zero-divide none

; rules that never end their recursion overflow cleanly
forever-rule: [forever-rule]
report [parse "abc" forever-rule]
; expect: stack-overflow none
loop-rule: [some [loop-rule]]
report [parse [] loop-rule]
; expect: stack-overflow none
; a rule nested far deeper than the stack allows
deep: copy []
cursor: deep
loop 200000 [append/only cursor cursor: copy []]
report [parse "" deep]
; expect: stack-overflow none
; long chains of prefix keywords in one block
chain: copy []
loop 200000 [append chain 'not]
append chain "x"
report [parse "" chain]
; expect: stack-overflow none
print "still running"
; expect: still running
