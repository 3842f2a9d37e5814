; trim answers a new string; the argument is left alone.
s: "  a  b  "
probe trim s                        ; expect: "a  b"
probe s                             ; expect: "  a  b  "
probe trim/head s                   ; expect: "a  b  "
probe trim/tail s                   ; expect: "  a  b"
probe trim/head/tail s              ; expect: "a  b"
probe trim "^-^/ x ^M^/"            ; expect: "x"
probe trim next "  x "              ; expect: "x"
probe trim/all " a b^/c "           ; expect: "abc"
probe trim/lines "a^/  b"           ; expect: "a b"
probe trim/lines "  a ^/^/ b  c  "  ; expect: "a b c"
probe trim/with "a-b" "-"           ; expect: "ab"
probe trim/with "a-b c" #"-"        ; expect: "abc"
print equal? trim/auto "^/  ^/    a^/      b^/   c^/" "a^/  b^/c^/"  ; expect: true
print equal? trim/auto "^-x^/^-^-y" "x^/^-y"   ; expect: true
probe trim ""                       ; expect: ""
probe trim #{20}                    ; expect: #{20}
probe trim 5                        ; expect: 5

; split cuts at every delimiter character
probe split "a,b,,c" #","           ; expect: ["a" "b" "" "c"]
probe split "a b" none              ; expect: ["a" "b"]
probe split "a;b" ";x"              ; expect: ["a" "b"]
probe split "abc" #","              ; expect: ["abc"]
probe split "" #","                 ; expect: [""]
probe split ",a," #","              ; expect: ["" "a" ""]
probe split next "a,b" #","         ; expect: ["" "b"]
probe split [a b] #","              ; expect: []

; the built-in replace replaces every equal element of a block in a new
; block (a running system's word replace is the library's; a set-word names a
; fresh native after the built-in row of the same name)
builtin: make object! [replace: native [series search replace]]
b: [a 1 a 2]
probe builtin/replace b 'a 'z       ; expect: [z 1 z 2]
probe b                             ; expect: [a 1 a 2]
probe builtin/replace [1 2] 3 4     ; expect: [1 2]
probe builtin/replace "abc" "b" "x" ; expect: "abc"

; minimum-of and maximum-of: the first extreme element and its position
probe maximum-of [1 5 3 5]          ; expect: [5 2]
probe minimum-of [4 1 3 1]          ; expect: [1 2]
probe minimum-of ["b" "a" "c"]      ; expect: ["a" 2]
probe maximum-of next [9 1 2]       ; expect: [9 1]
probe maximum-of []                 ; expect: []
probe maximum-of "abc"              ; expect: []

; entab and detab answer their argument unchanged
probe entab "    x"                 ; expect: "    x"
probe detab "^-x"                   ; expect: "^-x"
