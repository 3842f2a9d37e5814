; Data nested past the scanner's or the molder's depth is refused with an
; error; it is never read or written as a flatter value than it is.
nested: func [depth /local text] [
    text: copy ""
    insert/dup text "[" depth
    append text "x"
    insert/dup tail text "]" depth
    text
]
chain: func [depth /local b] [
    b: copy []
    loop depth - 1 [b: reduce [b]]
    b
]
reason: func [code /local e] [
    e: try code
    either error? e [e: disarm e reduce [e/type e/id]] ["no error"]
]

; up to 2000 levels the text loads and molds back unchanged
print equal? nested 2000 mold load nested 2000         ; expect: true
print mold reason [load nested 2001]                   ; expect: [syntax invalid]
print mold reason [load rejoin ["a (" nested 2001 ") b"]]    ; expect: [syntax invalid]
print mold reason [to block! nested 2001]              ; expect: [syntax invalid]
e: disarm try [load nested 2001]
print mold e/arg1                                      ; expect: "nesting"

; the molder goes to 2500 levels; past that mold, form and save refuse
deep: chain 3000
print mold reason [mold chain 2500]                    ; expect: "no error"
print mold reason [mold deep]                          ; expect: [script stack-overflow]
print mold reason [form deep]                          ; expect: [script stack-overflow]
print mold reason [save %nesting-limits.tmp deep]      ; expect: [script stack-overflow]
print exists? %nesting-limits.tmp                      ; expect: false

; a value that holds itself is still cut, not refused
b: copy [1] append/only b b
print mold b                                           ; expect: [1 [...]]
