; reduce, compose, collect/keep, use.
print mold reduce [1 + 1 2 * 3]             ; expect: [2 6]
print reduce 5                              ; expect: 5
print mold compose [(1 + 1) ([a]) ([a b]) x]   ; expect: [2 a [a b] x]
; nested blocks are left as they are, with or without /deep
print mold compose [[(1 + 1)] (2)]              ; expect: [[(1 + 1)] 2]
print mold compose/deep [[(1 + 1)] (2)]         ; expect: [[(1 + 1)] 2]
print mold collect [keep 1 keep [2 3]]      ; expect: [1 2 3]
print mold collect [keep/only [2 3]]        ; expect: [[2 3]]
; An abandoned collect does not capture later keeps.
attempt [collect [keep 1 1 / 0]]
print mold keep 5                           ; expect: 5
print mold collect [keep 9]                 ; expect: [9]
print use [t] [t: 5 t]                      ; expect: 5
print value? 't                             ; expect: false
u: use [t] [t: 6 func [] [t]]
print u                                     ; expect: 6
print mold comment "x"                      ; expect: none
