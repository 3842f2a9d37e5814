; Set natives build new blocks; membership is the case-blind match of find.
probe unique [1 2 1 3]              ; expect: [1 2 3]
probe unique next [1 2 1 3 2]       ; expect: [2 1 3]
probe unique [1 1.0 "a" "A" a A]    ; expect: [1 "a" "A" a]
probe unique []                     ; expect: []
probe unique "aab"                  ; expect: "aab"
probe union [1 2] [2 3]             ; expect: [1 2 3]
probe union [1 1] [1]               ; expect: [1]
probe union ["a"] ["A" "b"]         ; expect: ["a" "b"]
probe union next [1 2] [3]          ; expect: [1 2 3]
probe intersect [1 2 2] [2]         ; expect: [2 2]
probe intersect [1 "a" x] ["A" X]   ; expect: ["a" x]
probe intersect reduce [string! integer!] ["a"]  ; expect: [string!]
probe intersect [1 "a"] reduce [string!]     ; expect: []
probe exclude [1 2 3] [2]           ; expect: [1 3]
probe exclude [1 2 2 3] [1]         ; expect: [2 2 3]
probe difference [1 2] [2 3]        ; expect: [1 3]
probe difference [1 1 2] [3 3]      ; expect: [1 2 3]
probe difference [a] [a]            ; expect: []
probe union reduce [integer! string!] reduce [integer!]    ; expect: [integer! string!]
; other combinations answer the first set unchanged
probe union "ab" "bc"               ; expect: "ab"
probe intersect [1] "a"             ; expect: [1]
; bitsets combine bit by bit
a: make bitset! "ab"
b: make bitset! "bc"
print [find "xa" union a b  find "xc" union a b]   ; expect: a c
print none? find "xa" intersect a b ; expect: true
probe find "xb" intersect a b       ; expect: "b"
probe find "ba" exclude a b         ; expect: "a"
probe find "bc" difference a b      ; expect: "c"
; large sets stay quick
n: make block! 0 m: make block! 0
repeat i 50000 [insert tail n i insert tail m i + 25000]
print length? union n m             ; expect: 75000
print length? intersect n m         ; expect: 25000
print length? difference n m        ; expect: 50000
print length? unique append copy n m       ; expect: 75000
; datatypes tested against a large set
types: make block! 0
loop 50000 [insert tail types integer! insert tail types string!]
print length? intersect types n     ; expect: 50000
; blocks as elements: equal when their elements are (1 = 1.0, text case counts)
probe unique [[1 "a"] [1.0 "a"] [1 "A"]]    ; expect: [[1 "a"] [1 "A"]]
probe union [[a]] [[A] [b]]         ; expect: [[a] [b]]
pairs: make block! 0
repeat i 50000 [insert/only tail pairs reduce [i i]]
print length? unique pairs          ; expect: 50000
print length? intersect pairs pairs ; expect: 50000
