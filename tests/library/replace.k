; replace: the first occurrence, or every one with /all; the length replaced
; follows the kind of search; the result is the target at its head, or just
; after the last replacement with /tail.

; text
probe replace "Hello" "l" "_"                  ; expect: "He_lo"
probe replace/all "Hello" "l" "_"              ; expect: "He__o"
probe replace/all "a1b1" 1 "X"                 ; expect: "aXbX"
probe replace "abc" "b" [1 2]                  ; expect: "a12c"
probe replace/all "aAa" "a" "b"                ; expect: "bbb"
probe replace/case/all "aAa" "a" "b"           ; expect: "bAb"
probe replace/all "abcabc" charset "bc" "-"    ; expect: "a--a--"
probe replace/all "a-b-c" #"-" ""              ; expect: "abc"
; the replacement is not searched again
probe replace/all "aa" "a" "aa"                ; expect: "aaaa"
s: next "xabab"
probe replace s "b" "B"                        ; expect: "xaBab"
probe replace/tail "abcabc" "b" "X"            ; expect: "cabc"
probe replace/tail "abc" "z" "X"               ; expect: "abc"
; an empty search replaces nothing (and never loops)
probe replace/all "abc" "" "X"                 ; expect: "abc"

; blocks: a block search replaces that sequence, other values one element
probe replace [a b c d] [b c] 'x               ; expect: [a x d]
probe replace [1 2 3 2] 2 'x                   ; expect: [1 x 3 2]
probe replace/all [1 2 3 2] 2 'x               ; expect: [1 x 3 x]
probe replace/all [a b a b] 'a [x y]           ; expect: [x y b x y b]
probe replace/all ["A" "a"] "a" "z"            ; expect: ["z" "z"]
probe replace/case/all ["A" "a"] "a" "z"       ; expect: ["A" "z"]
probe replace/all [a b a] [] 'x                ; expect: [a b a]

; binaries
probe replace #{010203} #{02} #{FFEE}          ; expect: #{01FFEE03}
probe replace/all #{0102010201} 1 9            ; expect: #{0902090209}
probe replace/all #{414161} "a" "z"            ; expect: #{41417A}

; a function replacement is called with the series at the match
probe replace/all "abc" "b" func [at] [uppercase copy/part at 1]   ; expect: "aBc"
n: 0
probe replace/all [x x x] 'x does [n: n + 1]   ; expect: [1 2 3]
