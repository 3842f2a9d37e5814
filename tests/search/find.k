; find in text: case-blind unless /case; /tail and /match answer after the match.
probe find "Hello" "ll"             ; expect: "llo"
probe find "Hello" "LL"             ; expect: "llo"
probe find/case "Hello" "LL"        ; expect: none
probe find/case "Hello" "ll"        ; expect: "llo"
probe find/tail "Hello" "ll"        ; expect: "o"
probe find/match "Hello" "he"       ; expect: "llo"
probe find/match "Hello" "el"       ; expect: none
probe find "Hello" #"L"             ; expect: "llo"
probe find/case "Hello" #"L"        ; expect: none
probe find "abc" ""                 ; expect: "abc"
probe find "abc" "abcd"             ; expect: none
probe find next "abcabc" "a"        ; expect: "abc"
probe find "abc" 1                  ; expect: none
probe find "a1" char!               ; expect: "a1"
probe find %dir/file.txt %.txt      ; expect: %.txt
probe find "a-B-c" make bitset! "BC"     ; expect: "B-c"
; /last and /reverse
probe find/last "abcabc" "bc"       ; expect: "bc"
probe find/reverse tail "abcabc" "b"    ; expect: "bc"
probe find/reverse skip "abcabc" 4 "bc" ; expect: "bcabc"
probe find/reverse "abc" "a"        ; expect: none
; /part limits the region
probe find/part "abcdef" "e" 4      ; expect: none
probe find/part "abcdef" "d" 4      ; expect: "def"
s: "abcdef"
probe find/part s "e" find s "e"    ; expect: none
; wildcards
probe find/any "abcdef" "b*e"       ; expect: "bcdef"
probe find/any "abcdef" "c?e"       ; expect: "cdef"
probe find/any/tail "abcdef" "b*d"  ; expect: "ef"
probe find/any "abcdef" "x*"        ; expect: none
probe find/any "ABCDEF" "c*e"       ; expect: "CDEF"
probe find/any/case "ABCDEF" "c*e"  ; expect: none
probe find/with "a*cd" "%d" "%?"    ; expect: "a*cd"
probe find/with "ab*d" "b*" "%?"    ; expect: "b*d"
; binaries are searched only for bitsets
probe find #{010203} 2              ; expect: none
probe find #{414243} make bitset! "B"    ; expect: #{4243}

; find in blocks: sub-sequences, datatypes, case-blind strings
probe find [a b c b] 'b             ; expect: [b c b]
probe find/last [a b c b] 'b        ; expect: [b]
probe find [a b c] [b c]            ; expect: [b c]
probe find/only [a b c] [b c]       ; expect: [b c]
probe find [a b c] [c d]            ; expect: none
probe find [1 "x"] string!          ; expect: ["x"]
probe find reduce [integer! 1] integer!     ; expect: [integer! 1]
probe find ["A" "b"] "a"            ; expect: ["A" "b"]
probe find/case ["A" "b"] "a"       ; expect: none
probe find [1 2.0] 2                ; expect: [2.0]
probe find/tail [a b c] 'b          ; expect: [c]
probe find/reverse tail [a b a b] 'a    ; expect: [a b]
probe find/match [a b c] [a b]      ; expect: [c]
probe find/part [a b c] 'c 2        ; expect: none
probe find 5 5                      ; expect: none

; select answers the value after the match
probe select [a 1 b 2] 'b           ; expect: 2
probe select [a 1 b] 'b             ; expect: none
probe select [a 1 b 2] 'c           ; expect: none
probe select "abc" "b"              ; expect: #"c"
probe select "abc" "c"              ; expect: none
probe select ["A" 1] "a"            ; expect: 1
probe select/case ["A" 1] "a"       ; expect: none
probe select %abc "b"               ; expect: none
probe select make object! [x: 5] 'X ; expect: 5
probe select 5 5                    ; expect: none

; a long text is searched quickly and correctly
big: make string! 0
loop 20000 [insert tail big "abcdefghij"]
insert tail big "NEEDLE"
print length? find big "needle"     ; expect: 6
print length? find/case big "NEEDLE"    ; expect: 6
print none? find/case big "needle"  ; expect: true

; wildcard searches stay quick however often the pattern nearly matches
wild: make string! 0
loop 20000 [insert tail wild "aaaaaaaaaa"]
print none? find/any wild "*b"      ; expect: true
print none? find/any wild "a*b"     ; expect: true
print none? find/any/last wild "?*b"    ; expect: true
print none? find/any/reverse tail wild "a*b"    ; expect: true
insert tail wild "b"
print length? find/any wild "a*b"   ; expect: 200001
print length? find/any/last wild "a*b"  ; expect: 2
print length? find/any/reverse tail wild "?a"   ; expect: 3
