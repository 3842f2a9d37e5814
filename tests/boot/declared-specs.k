; Natives re-declared by the core boot module take refinements from its specs.
print copy/part "abcdef" 3                 ; expect: abc
print round/to 7 5                         ; expect: 5
print integer? now/year                    ; expect: true
foo: native [x]
e: disarm try [foo 1]
print [e/id e/arg2]                        ; expect: native-not-implemented foo
; a native declared again by a script with a shorter spec still gets what its
; handler reads (none where the script's spec has no argument)
any: native []
print mold any                             ; expect: none
all: native [block]
print mold all [1 2]                       ; expect: 2
; a handler finds the refinements a call gave, alone or with others, when a
; script declares the native again with its own spec (a name twice, another
; order)
find: native [series value /last /case /last]
print mold find/last [1 2 1 3] 1           ; expect: [1 3]
print mold find/case/last [1 2 1 3] 1      ; expect: [1 3]
print mold find [1 2 1 3] 1                ; expect: [1 2 1 3]
print mold find/case "aAa" "A"             ; expect: "Aa"
select: native [series value /skip size /case]
print mold select/skip/case [a 1 b 2] 'b 2 ; expect: 2
print mold select/case ["a" 1 "B" 2] "b"   ; expect: none
print mold select ["a" 1 "B" 2] "b"        ; expect: 2
