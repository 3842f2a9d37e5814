; Blocks changed after they have run, and while they run. Whatever the
; evaluator worked out from a block's values on earlier runs, the next run
; reads the block as it is now. Each block is run three ways: by `do`, as the
; body of a loop, and as the body of a function made from it.

runners: [
    "do" [loop passes [do b]]
    "loop body" [loop passes b]
    "function body" [f: func [] b loop passes [f]]
]

; Changed between runs. Each entry: the label, the code that makes the block
; `b`, the change, the result before and the result after. The runner runs
; the block before the change and again after it.
v: 10 w: 20
o1: make object! [v: 1 w: 2]
o2: make o1 [v: 3 w: 4]  ; shares the names of o1
minus: func [a b] [a - b]

changes: [
    "change a value"            [copy [10 + 20]]     [change b 5]                30   25
    "change an operator"        [copy [10 + 20]]     [change next b '*]          30   200
    "change a call's word to one of another arity" [copy [minus 1 2]] [change b 'negate] -1 2
    "poke"                      [copy [10 + 20]]     [poke b 3 2]                30   12
    "set-path into the block"   [copy [10 + 20]]     [b/2: '-]                   30   -10
    "insert at the head"        [copy [10 + 20]]     [insert b [7 *]]            30   90
    "append"                    [copy [10 + 20]]     [append b [* 2]]            30   60
    "append until the values move" [copy [10 + 20]]  [loop 500 [append b [+ 1]]] 30  530
    "remove"                    [copy [10 + 20]]     [remove/part next b 2]      30   10
    "clear"                     [copy [10 + 20]]     [clear next b]              30   10
    "reverse"                   [copy [10 - 20 * 2]] [reverse b]                 -20  30
    "bind to an object"         [copy [v * 10 + w]]  [bind b o1]                 120  12
    "bind to another object of the same names" [bind copy [v * 10 + w] o1] [bind b o2] 12 34
    "bind back to the root"     [bind copy [v * 10 + w] o1] [bind b system/words] 12 120
]

passes: 3
foreach [label make-block edit before after] changes [
    bad: copy []
    foreach [runner run] runners [
        b: do make-block
        got: do run
        if not equal? got before [append bad reduce [runner "before" mold got]]
        do edit
        got: do run
        if not equal? got after [append bad reduce [runner "after" mold got]]
    ]
    print [label either empty? bad ["ok"] [mold bad]]
]
; expect: change a value ok
; expect: change an operator ok
; expect: change a call's word to one of another arity ok
; expect: poke ok
; expect: set-path into the block ok
; expect: insert at the head ok
; expect: append ok
; expect: append until the values move ok
; expect: remove ok
; expect: clear ok
; expect: reverse ok
; expect: bind to an object ok
; expect: bind to another object of the same names ok
; expect: bind back to the root ok

; Changed by itself while it runs: on the third of five passes the block
; changes its part that has not run yet in this pass (or, last, the part that
; has). The change counts from that point of that pass on. Each entry: the
; label, the change and [pass acc counter/acc] after the five passes.
template: [pass: pass + 1 if pass = 3 [] acc: acc + 1]

while-running: [
    "change"        [change back tail b 100]                              [5 302 1000]
    "set-path"      [b/13: 7]                                             [5 23 1000]
    "insert, moving the values" [
        insert skip tail b -4 head insert/dup copy [acc: acc * 10] 0 2000
    ]                                                                     [5 2111 1000]
    "append"        [append b [acc: acc * 2]]                             [5 30 1000]
    "remove"        [remove/part skip tail b -3 2]                        [5 1 1000]
    "clear"         [clear skip tail b -4]                                [5 2 1000]
    ; bind binds every word of the block, also those the object lacks: from
    ; then on `pass: pass + 1` reads the root's pass through the object and
    ; gives the object a field of that name
    "bind"          [bind b counter]                                      [3 2 1003]
    ; removing `pass: pass + 1` leaves the position past the end, so the
    ; rest of pass 3 is skipped; pass 4 (pass still 3) removes the `if` the
    ; same way, and pass 5 only counts
    "remove the part already run" [remove/part b 4]                       [3 3 1000]
]

passes: 5
foreach [label edit expected] while-running [
    bad: copy []
    foreach [runner run] runners [
        b: copy/deep template
        poke b 9 copy/deep edit
        pass: acc: 0
        counter: make object! [acc: 1000]
        do run
        got: reduce [pass acc counter/acc]
        if not equal? got expected [append bad reduce [runner mold got]]
    ]
    print [label either empty? bad ["ok"] [mold bad]]
]
; expect: change ok
; expect: set-path ok
; expect: insert, moving the values ok
; expect: append ok
; expect: remove ok
; expect: clear ok
; expect: bind ok
; expect: remove the part already run ok

; One block reduced from two positions in turn.
b: [1 + 2 * 10]
print mold collect [loop 3 [keep reduce b keep reduce skip b 2]]   ; expect: [30 20 30 20 30 20]
