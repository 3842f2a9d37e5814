; Specs that cannot be laid out give "invalid-arg" "struct!" at once: a
; spec that nests itself, and one whose shared sub-blocks would declare
; more fields than memory holds. Deep chains of struct pointers mold with a
; cut instead of recursing without end.
failure: func [code /local e] [
    e: disarm try code
    form reduce [e/id e/arg1]
]

cyclic: copy []
append cyclic reduce ['x reduce ['struct! cyclic]]
print failure [make struct! cyclic none]          ; expect: invalid-arg struct!

wide: [a [int]]
loop 30 [wide: reduce ['left reduce ['struct! wide] 'right reduce ['struct! wide]]]
print failure [make struct! wide none]            ; expect: invalid-arg struct!

; Nesting within the limits is fine: 2 ^ 10 ints inline.
wide: [a [int]]
loop 10 [wide: reduce ['left reduce ['struct! wide] 'right reduce ['struct! wide]]]
print length? third make struct! wide none        ; expect: 4096

chain: make struct! [value [int] next [struct!]] [0]
loop 200 [chain: make struct! [value [int] next [struct!]] reduce [chain/value + 1 chain]]
text: mold chain
levels: 0
while [text: find/tail text "make struct! ["] [levels: levels + 1]
print levels                                      ; expect: 65
print found? find mold chain "make struct! [...]"  ; expect: true
