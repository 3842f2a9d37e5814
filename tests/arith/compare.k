; Ordering: numbers, the decimal-against-scalar rule, chars, words, pairs,
; tuples, dates, times, money and strings; unrelated types compare equal.
probe reduce [1 < 2  2 < 1  2 <= 2  3 >= 4  3 > 2]      ; expect: [true false true false true]
probe reduce [1 < 1.5  1.5 < 1  2 >= 2.0  2.0 <= 2]     ; expect: [true false true true]
; integers beyond 53 bits still order exactly against decimals
probe 9007199254740993 > 9007199254740992.0             ; expect: true
; the prefix names act infix after a value too, so each call gets its own parens
probe reduce [(lesser? 1 2) (greater? 1 2) (lesser-or-equal? 2 2) (greater-or-equal? 1 2)]  ; expect: [true false true false]

; unrelated types: neither smaller nor greater
probe reduce [1 < "a"  1 > "a"  1 <= "a"  1 >= "a"]     ; expect: [false false true true]
probe reduce [1.5 < "a"  1.5 > "a"]                     ; expect: [false false]
probe reduce [1 < $2  1 > $2]                           ; expect: [false false]
probe reduce [[a] <= [b]  [a] < [b]]                    ; expect: [true false]

; a decimal against a scalar uses the scalar's leading number
probe 3.0 < $1                                          ; expect: true
probe 10000.5 > $1                                      ; expect: true
probe 1.5 > 0:00:01                                     ; expect: true
probe 0.5 < true                                        ; expect: true
probe -0.5 < none                                       ; expect: true
probe 97.5 > #"a"                                       ; expect: true
probe 2.5 > 2x100                                       ; expect: true
probe 4278190080.0 <= 0.0.0                             ; expect: true
probe 4278190081.0 > 0.0.0                              ; expect: true
probe 3.5 > integer!                                    ; expect: true
probe 0.5 < 2-Jan-1970                                  ; expect: true

probe #"a" < #"b"                                       ; expect: true
probe #"B" < #"a"                                       ; expect: true
probe 'b > 'A                                           ; expect: true
probe reduce ['abc = 'ABC  'abc < 'abd  'ab < 'abc]     ; expect: [true true true]
probe (first [b:]) > 'a                                 ; expect: true
probe reduce [1x5 < 2x0  1x5 < 1x6  1x5 > 1x4]          ; expect: [true true true]
probe reduce [1.2.3 < 1.2.4  1.2.3.4 < 1.2.3  1.2.0.1 < 1.2.0]  ; expect: [true true true]
probe 1-Jan-2000 < 2-Jan-2000                           ; expect: true
; the same instant seen from two zones
probe 1-Jan-2000/10:00+2:00 < 1-Jan-2000/9:00           ; expect: true
probe 1-Jan-2000/10:00+2:00 >= 1-Jan-2000/8:00          ; expect: true
probe reduce [0:00:00.5 < 0:00:00.6  -1:00 < 0:00]      ; expect: [true true]
probe reduce [$1.01 > $1  -$1 < $0]                     ; expect: [true true]
probe reduce ["abc" < "abd"  "ab" < "abc"  "B" < "a"]   ; expect: [true true true]
; strings compare from the head of their series
probe (next "zz") < "za"                                ; expect: false

probe maximum 1 2                                       ; expect: 2
probe minimum 1 2                                       ; expect: 1
probe maximum 1.5 1                                     ; expect: 1.5
probe minimum "b" "a"                                   ; expect: "a"
probe maximum 1x5 3x2                                   ; expect: 3x5
probe minimum 1x5 3x2                                   ; expect: 1x2
probe maximum 1.2.3 3.2.1                               ; expect: 3.2.3
probe minimum 1.2.3.4 5.0.0                             ; expect: 1.0.0.4
; ties and unrelated types go to the first value
probe maximum 1 "a"                                     ; expect: 1
probe minimum "a" 1                                     ; expect: "a"
probe maximum 2 2.0                                     ; expect: 2
