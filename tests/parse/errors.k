; parse errors: set on text, bad copy/set targets, errors from actions,
; and rules that recurse without end.

report: func [code /local e] [e: disarm try code print [e/id e/arg1]]
overflows: func [code /local e] [e: disarm try code print e/id]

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
overflows [parse "abc" forever-rule]
; expect: stack-overflow
loop-rule: [some [loop-rule]]
overflows [parse [] loop-rule]
; expect: stack-overflow
; a rule nested far deeper than the stack allows
deep: copy []
loop 200000 [deep: reduce [deep]]
overflows [parse "" deep]
; expect: stack-overflow
; long chains of prefix keywords in one block
chain: copy []
loop 200000 [append chain 'not]
append chain "x"
overflows [parse "" chain]
; expect: stack-overflow
print "still running"
; expect: still running
