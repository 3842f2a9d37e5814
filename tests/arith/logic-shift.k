; Number predicates, logic natives and bit shifting.
; the sign tests know integers, decimals, money and times
probe reduce [negative? -1  negative? 0  negative? -0.5  negative? -$1  negative? 0:00 - 0:00:00.5]  ; expect: [true false true true true]
probe reduce [positive? 1  positive? 0  positive? 0.5  positive? 1:00  positive? $0]         ; expect: [true false true true false]
probe reduce [zero? 0  zero? 0.0  zero? 1  zero? $0  zero? 0:00  zero? #"^@"  zero? 0x0]       ; expect: [true true false true true false false]
probe reduce [odd? 3  odd? -3  odd? 2  odd? 3.0]                          ; expect: [true true false false]
probe reduce [even? 2  even? 0  even? -3  even? 2.0]                      ; expect: [true true false false]

probe reduce [not none  not false  not 0  not ""  not true]  ; expect: [true true false false false]
; the prefix names act infix after a value too, so each call gets its own parens
probe reduce [(and~ 1 2) (and~ true none) (1 and 2) (false and true)]  ; expect: [true false true false]
probe reduce [(or~ none 0) (or~ none false) (none or "a")]      ; expect: [true false true]
probe reduce [(xor~ true none) (xor~ true 1) (none xor none)]    ; expect: [true false false]

probe shift 1 3                     ; expect: 8
probe shift 8 -3                    ; expect: 1
probe shift -16 -2                  ; expect: -4
probe shift 1 64                    ; expect: 1
probe shift 1 63                    ; expect: -9223372036854775808
probe shift -1 -70                  ; expect: -1
probe shift 5 -9223372036854775808  ; expect: 5
; /logical fills a right shift with zeros instead of the sign
probe shift/logical -16 -2          ; expect: 4611686018427387900
probe shift/logical 16 -2           ; expect: 4
probe shift "ab" 2                  ; expect: "ab"
probe shift 1 2.0                   ; expect: 1
