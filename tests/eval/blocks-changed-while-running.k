; A block changed while it runs: the evaluator reads the block as it is at
; each step, so a change ahead of the running position takes effect when
; evaluation gets there, also when the change moves the block's values to
; new storage.
b: [poke b 6 "new" print "old"]
do b                                       ; expect: new
b: [insert at b 6 [print "inserted"] print "after"]
do b                                       ; expect: inserted
                                           ; expect: after
; an insert large enough to move the values, ahead and behind the position
b: [insert at b 11 head insert/dup copy [] 'none 2000 insert b [ignored] print "moved"]
do b                                       ; expect: moved
print length? b                            ; expect: 2016
b: [change at b 7 "changed" print "unchanged"]
do b                                       ; expect: changed
; change replaces one element by default, here the block being read
b: [change at b 5 [print "not run"] print "runs"]
do b                                       ; expect: runs
print mold b                               ; expect: [change at b 5 print "not run" print "runs"]
b: [append b [print "appended"]]
do b                                       ; expect: appended
; a loop body changed between passes: the new value counts from the next pass
n: 0 total: 0
body: [n: n + 1 total: total + 1]
loop 3 [do body if n = 1 [poke body 8 100]]
print total                                ; expect: 201
; bind in place while running: words after the bind see the object
x: "global"
o: make object! [x: "object"]
b: [bind b o print x]
do b                                       ; expect: object
; a function's body changed by the function itself
f: func [] [n: "first" poke second :f 2 "second" n]
print f                                    ; expect: first
print f                                    ; expect: second
; a block cleared from inside stops after the running expression
b: [clear b print "never"]
print mold do b                            ; expect: []
