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
