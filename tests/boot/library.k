; The core function library that the boot defines in KELVO.
print join "a" "b"                           ; expect: ab
print join "n=" [1 + 1]                      ; expect: n=2
print mold join [a] [1 + 1]                  ; expect: [a 2]
print rejoin ["a" 1 + 1 "c"]                 ; expect: a2c
print mold rejoin []                         ; expect: []
print mold rejoin [[a] 'b]                    ; expect: [a b]
print mold append/only [1] [2]               ; expect: [1 [2]]
print mold append next [1 2] 3               ; expect: [1 2 3]
print mold repend [1] [1 + 1]                ; expect: [1 2]
print reform ["a" 1 + 1]                     ; expect: a 2
print remold [1 + 1 "x"]                     ; expect: [2 "x"]
print [mod -7 3 mod 7 -3 mod 6 3]            ; expect: 2 -2 0
print mold array 2                           ; expect: [none none]
print mold array/initial [2 2] 0             ; expect: [[0 0] [0 0]]
print mold extract [a 1 b 2] 2               ; expect: [a b]
b: [1 2 3]
print [take b take/last b mold b]            ; expect: 1 3 [2]
print mold map-each x [1 2 3] [x * x]        ; expect: [1 4 9]
print [sign? -5 sign? 0 sign? 2.5]           ; expect: -1 0 1
print [found? none found? 1 true? 0]         ; expect: false true true
print also 1 2                               ; expect: 1
print mold quote (1 + 2)                     ; expect: (1 + 2)
s: [a b c]
print [first+ s mold s]                      ; expect: a [b c]
print mold collect-words [a: 1 b: 2 a: 3]    ; expect: [a b]
f: has [t] [t: 5 t * 2]
print f                                      ; expect: 10
o: context [a: 1 b: a + 1]
print o/b                                    ; expect: 2
g: function [x] [y] [y: x + 1 y]
print g 1                                    ; expect: 2
v: none
default v 5
print v                                      ; expect: 5
