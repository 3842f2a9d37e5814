; K2_TRACE writes each error as it is raised, with the values around the term
; evaluated last. The same block runs many times without an error, then
; fails at one term or another: the trace names the term of that run, as
; the block is run by `do`, as a function's body and as a loop body.
; env: K2_TRACE=1
blk: [p: 60 / a q: 60 / b r: 60 / c s: 60 / d]
set [a b c d] [1 1 1 1]
loop 20 [do blk]
foreach [a b c d] [0 1 1 1  1 1 1 0  1 1 1 1  1 0 1 1] [attempt blk]
; expect-stderr: ** error 'divide-by-zero  ' near: p: 60 / a q: 60 / b r:
; expect-stderr: ** error 'divide-by-zero  ' near: 60 / c s: 60 / d
; expect-stderr: ** error 'divide-by-zero  ' near: 60 / a q: 60 / b r: 60 / c s:
f: func [a b c d] copy blk
loop 20 [f 1 1 1 1]
attempt [f 1 1 0 1]
; expect-stderr: ** error 'divide-by-zero  ' near: 60 / b r: 60 / c s: 60 / d
n: 0
attempt [loop 6 [n: n + 1 k: 4 - n 60 / k]]
; expect-stderr: ** error 'divide-by-zero  ' near: k: 4 - n 60 / k
o: make object! [m: func [x] [x + 1 100 / x]]
loop 20 [o/m 5]
attempt [o/m 0]
; expect-stderr: ** error 'divide-by-zero  ' near: x + 1 100 / x
print [p q r s n]                             ; expect: 60 60 60 60 4
