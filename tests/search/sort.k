; sort orders a block in place and answers it at the position it was given.
probe sort [3 1 2]                  ; expect: [1 2 3]
probe sort/reverse [3 1 2]          ; expect: [3 2 1]
probe sort ["B" "a"]                ; expect: ["a" "B"]
probe sort/case ["B" "a"]           ; expect: ["B" "a"]
probe sort [%b.txt %A.txt]          ; expect: [%A.txt %b.txt]
probe sort ["ab" "a" "abc"]         ; expect: ["a" "ab" "abc"]
probe sort [2.5 1 -3]               ; expect: [-3 1 2.5]
probe sort [c a b]                  ; expect: [a b c]
probe sort []                       ; expect: []
probe sort "cba"                    ; expect: "cba"
b: [3 1 2] r: sort next b
probe b                             ; expect: [3 1 2]
probe r                             ; expect: [1 2]
probe sort/part [4 3 2 1] 2         ; expect: [3 4 2 1]
probe sort to-paren [2 1]           ; expect: (1 2)
; /all orders different types by type id first
probe sort/all [1 "a" 2]            ; expect: [1 2 "a"]
; the sort is stable: equal keys keep their order, also reversed
probe sort ["b" "A" "B" "a"]        ; expect: ["A" "a" "b" "B"]
probe sort/reverse ["b" "A" "B" "a"]    ; expect: ["b" "B" "A" "a"]
; /skip sorts records by their first value, or the k-th with /compare k
probe sort/skip [2 "b" 1 "a"] 2     ; expect: [1 "a" 2 "b"]
probe sort/skip/compare [x 2 y 1 z 3] 2 2  ; expect: [y 1 x 2 z 3]
probe sort/skip [3 c 1 a 2] 2       ; expect: [1 a 3 c 2]
probe sort/skip [2 1] 5             ; expect: [2 1]
; /compare with a function: a positive answer puts a after b
probe sort/compare [1 3 2] func [a b] [a > b]   ; expect: [1 2 3]
probe sort/compare [1 3 2] func [a b] [a < b]   ; expect: [3 2 1]
probe sort/compare [1 3 2] func [a b] [b - a]   ; expect: [3 2 1]
probe sort/compare [1 3 2] :lesser?             ; expect: [3 2 1]
probe sort/compare/reverse [1 3 2] func [a b] [a > b]  ; expect: [3 2 1]
probe sort/compare [1 3 2] func [a b] [none]    ; expect: [1 3 2]
; a comparator that fails leaves every element in the block
b: [5 3 8 1 9 2]
n: 0
print error? try [sort/compare b func [x y] [n: n + 1 if n > 4 [x / 0] x > y]]  ; expect: true
probe sort copy b                   ; expect: [1 2 3 5 8 9]
; a comparator that breaks out of the loop around the sort stops it; the block stays as it was
b: [5 3 8 1]
loop 1 [sort/compare b func [x y] [if x = 8 [break] x > y]]
probe b                             ; expect: [5 3 8 1]
; a comparator that answers at random still gives back the same elements
b: [5 3 8 1 9 2 7 4 6 0]
sort/compare b func [x y] [random true]
probe sort b                        ; expect: [0 1 2 3 4 5 6 7 8 9]

; many elements
big: make block! 0
repeat i 200000 [insert tail big 200001 - i]
sort big
print [first big last big length? big]  ; expect: 1 200000 200000
strings: make block! 0
repeat i 50000 [insert tail strings form 50001 - i]
sort strings
print [first strings last strings]  ; expect: 1 9999
; a comparator that empties the block leaves it as the comparator left it
b: [3 1 2]
sort/compare b func [x y] [clear b x > y]
probe b                             ; expect: []

; texts that share their first eight bytes, differ inside them, or end
; inside them order as a byte-by-byte comparison does
probe sort ["abcdefghZ" "abcdefgha" "abcdefgh" "abcdefg" "ABCDEFGHB"]  ; expect: ["abcdefg" "abcdefgh" "abcdefgha" "ABCDEFGHB" "abcdefghZ"]
probe sort/case ["abcdefghZ" "abcdefgha" "abcdefgh" "ABCDEFGHB"]       ; expect: ["ABCDEFGHB" "abcdefgh" "abcdefghZ" "abcdefgha"]
probe sort reduce ["ab" join "ab" #"^@" join "ab" "^@x" "a"]           ; expect: ["a" "ab" "ab^@" "ab^@x"]
probe sort/reverse ["abcdefgh1" "abcdefgh2" "b" "ABCDEFGH2"]           ; expect: ["b" "abcdefgh2" "ABCDEFGH2" "abcdefgh1"]
probe sort ["Straße" "strasse" "STRASSE" "straße"]                     ; expect: ["strasse" "STRASSE" "Straße" "straße"]
probe sort [#{0102} #{01} #{0101FF} #{}]                               ; expect: [#{} #{01} #{0101FF} #{0102}]
probe sort reduce [next "xbcd" "abcd" skip "zzab" 2]                   ; expect: ["ab" "abcd" "bcd"]
probe sort/skip ["longer-key-b" 1 "longer-key-a" 2 "LONGER-KEY-A" 3] 2 ; expect: ["longer-key-a" 2 "LONGER-KEY-A" 3 "longer-key-b" 1]
probe sort ["b" %a "a" %b <a>]                                         ; expect: ["a" "b" %a %b <a>]
probe sort/all ["b" %a "a" %b]                                          ; expect: ["a" "b" %a %b]

; from 256 records on, texts or integers of one type are ordered by the
; bytes of their keys, then texts in full where their keys tie: the texts
; above come out the same way once padded with texts that order after them
with-fill: func [texts /local b] [
    b: make block! 400
    repeat i 300 [append b join "~~~~~~~~" i]
    append b texts
    b
]
texts: ["abcdefghb" "ABCDEFGHA" "abcdefgh" "abcdefgh^@" "abcdefg" "ABCDEFG" "ab^@" "ab" "a^@b" "" "^@" "Straße" "strasse" "aB" "Ab" "abcdefgh^@^@" "abcdefgh^@a"]
probe copy/part sort with-fill texts 17       ; expect: ["" "^@" "a^@b" "ab" "aB" "Ab" "ab^@" "abcdefg" "ABCDEFG" "abcdefgh" "abcdefgh^@" "abcdefgh^@^@" "abcdefgh^@a" "ABCDEFGHA" "abcdefghb" "strasse" "Straße"]
probe copy/part sort/case with-fill texts 17  ; expect: ["" "^@" "ABCDEFG" "ABCDEFGHA" "Ab" "Straße" "a^@b" "aB" "ab" "ab^@" "abcdefg" "abcdefgh" "abcdefgh^@" "abcdefgh^@^@" "abcdefgh^@a" "abcdefghb" "strasse"]
probe skip sort/reverse with-fill texts 300   ; expect: ["Straße" "strasse" "abcdefghb" "ABCDEFGHA" "abcdefgh^@a" "abcdefgh^@^@" "abcdefgh^@" "abcdefgh" "abcdefg" "ABCDEFG" "ab^@" "ab" "aB" "Ab" "a^@b" "^@" ""]
probe sort copy texts                         ; expect: ["" "^@" "a^@b" "ab" "aB" "Ab" "ab^@" "abcdefg" "ABCDEFG" "abcdefgh" "abcdefgh^@" "abcdefgh^@^@" "abcdefgh^@a" "ABCDEFGHA" "abcdefghb" "strasse" "Straße"]
probe sort/case copy texts                    ; expect: ["" "^@" "ABCDEFG" "ABCDEFGHA" "Ab" "Straße" "a^@b" "aB" "ab" "ab^@" "abcdefg" "abcdefgh" "abcdefgh^@" "abcdefgh^@^@" "abcdefgh^@a" "abcdefghb" "strasse"]
probe sort/reverse copy texts                 ; expect: ["Straße" "strasse" "abcdefghb" "ABCDEFGHA" "abcdefgh^@a" "abcdefgh^@^@" "abcdefgh^@" "abcdefgh" "abcdefg" "ABCDEFG" "ab^@" "ab" "aB" "Ab" "a^@b" "^@" ""]
b: sort with-fill append copy texts "ÿ"
print [pick b 18 pick b 19 last b]            ; expect: ~~~~~~~~1 ~~~~~~~~10 ÿ
; records whose keys tie keep their order, also reversed
recs: make block! 0
repeat i 300 [append recs pick ["b" "A" "a" "B" "ab"] i // 5 + 1 append recs i]
probe copy/part sort/skip recs 2 8            ; expect: ["A" 1 "a" 2 "A" 6 "a" 7]
probe copy/part skip recs 240 4               ; expect: ["ab" 4 "ab" 9]
probe copy/part skip recs 360 8               ; expect: ["B" 3 "b" 5 "B" 8 "b" 10]
probe copy/part sort/skip/reverse recs 2 8    ; expect: ["B" 3 "b" 5 "B" 8 "b" 10]
bins: make block! 0
repeat i 300 [append bins pick [#{61} #{41} #{4100} #{} #{FF}] i // 5 + 1]
sort bins
print [pick bins 60 pick bins 61 pick bins 62 pick bins 181 last bins]  ; expect: #{} #{41} #{61} #{4100} #{FF}
; integers, negative ones and the extremes included
ints: make block! 0
repeat i 300 [append ints (i * 7919 // 601) - 300]
append ints [-9223372036854775808 9223372036854775807 -1 0]
sort ints
print [first ints second ints last ints]      ; expect: -9223372036854775808 -282 9223372036854775807
rising: true
repeat i (length? ints) - 1 [if (pick ints i) > (pick ints i + 1) [rising: false]]
print rising                                  ; expect: true
sort/reverse ints
print [first ints second ints last ints]      ; expect: 9223372036854775807 300 -9223372036854775808
