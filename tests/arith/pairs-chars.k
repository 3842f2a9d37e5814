; Pair and char arithmetic.
fails: func [code /local e] [e: disarm try code print [e/id e/arg1 e/arg2]]

probe 1x2 + 3x4                     ; expect: 4x6
probe 1x2 - 3x4                     ; expect: -2x-2
probe 2x3 * 4x5                     ; expect: 8x15
probe 10x20 / 3x-6                  ; expect: 3x-3
probe 10x20 / 3                     ; expect: 3x6
probe -10x20 / 3                    ; expect: -3x6
probe 10x20 * 1.5                   ; expect: 15x30
probe 10x20 * -0.5                  ; expect: -5x-10
probe 10x20 + 0.5                   ; expect: 11x21
probe 10x20 - 0.5                   ; expect: 9x19
probe 10x20 / 4.0                   ; expect: 2x5
; a decimal factor acts as written: 0.3 and 0.1 are not a hair too small
probe 10x20 * 0.3                   ; expect: 3x6
probe 0.3 * 10x20                   ; expect: 3x6
probe 10x20 / 0.1                   ; expect: 100x200
probe 2 + 3x4                       ; expect: 5x6
probe 2 * 3x4                       ; expect: 6x8
fails [10x20 / 0]                   ; expect: zero-divide none none
fails [10x20 / 0.0]                 ; expect: zero-divide none none
fails [10x20 / 0x1]                 ; expect: zero-divide none none
fails [10x20 / 1x0]                 ; expect: zero-divide none none
fails [10 - 3x4]                    ; expect: cannot-use subtract pair!
fails [10 / 3x4]                    ; expect: cannot-use divide pair!
fails [3x4 // 2]                    ; expect: cannot-use remainder pair!
fails [3x4 + "a"]                   ; expect: cannot-use add pair!

probe #"a" + 1                      ; expect: #"b"
probe #"b" - 1                      ; expect: #"a"
probe #"a" + 256                    ; expect: #"a"
probe #"^@" - 1 - 254               ; expect: #"^A"
fails [#"a" + #"b"]                 ; expect: cannot-use add char!
fails [#"a" * 2]                    ; expect: cannot-use multiply char!
fails [1 + #"a"]                    ; expect: cannot-use add char!

; An integer factor: the product saturates only when it leaves the 64-bit range.
probe 4611686018427387904x3 * 2     ; expect: 9223372036854775807x6
probe 4611686018427387904x3 * -2    ; expect: -9223372036854775808x-6
probe -9223372036854775808x0 * -1   ; expect: 9223372036854775807x0
probe -3 * 3037000500x-3037000499   ; expect: -9111001500x9111001497

; as-pair converts each number (or text) to an integer first, truncating.
probe as-pair 3 4                   ; expect: 3x4
probe as-pair -3.7 4.9              ; expect: -3x4
probe as-pair "12" 9223372036854775807   ; expect: 12x9223372036854775807
fails [as-pair "x" 1]               ; expect: invalid-arg to-integer none
; It gives what (to integer! x) * 1x0 + (to integer! y) * 0x1 gives, pair or
; error, for values that convert to integers and for values that do not.
spelled: func [x y] [(to integer! x) * 1x0 + ((to integer! y) * 0x1)]
outcome: func [code /local r] [
    either error? r: try code [r: disarm r reduce [r/id r/arg1 r/arg2]] [r]
]
mismatches: copy []
foreach [x y] [
    3 4  -3.7 4.9  "12" 9223372036854775807  -9223372036854775808 -1  1e30 -1e300
    none 1  1 none  [1] 2  2 [3]  #"a" 2  3 $4  1:00 2  1x2 3  3 1x2  true 1  1 true
    1.2.3 4  4 1.2.3  "x" 1  1 "x"  1e19 -1e19
] [
    if not equal? outcome [as-pair x y] outcome [spelled x y] [append/only mismatches reduce [x y]]
]
print mold mismatches               ; expect: []
