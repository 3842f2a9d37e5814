; Integer and decimal arithmetic: wrap-around, exact quotients, remainders,
; powers and the two errors of division.
fails: func [code /local e] [e: disarm try code print [e/id e/arg1 e/arg2]]

probe 7 / 2                         ; expect: 3.5
probe 6 / 2                         ; expect: 3
probe -6 / 3                        ; expect: -2
probe -7 // 2                       ; expect: -1
probe 7 // -2                       ; expect: 1
probe 2 + 3 * 4                     ; expect: 20
probe 9223372036854775807 + 1       ; expect: -9223372036854775808
probe -9223372036854775808 - 1      ; expect: 9223372036854775807
probe 4611686018427387904 * 4       ; expect: 0
; the most negative integer divided by -1 wraps instead of trapping
probe -9223372036854775808 / -1     ; expect: -9223372036854775808
probe -9223372036854775808 // -1    ; expect: 0
probe 2 ** 10                       ; expect: 1024.0
probe power 2 0.5                   ; expect: 1.4142135623731
probe 1.5 + 1                       ; expect: 2.5
probe 1 - 0.25                      ; expect: 0.75
probe 3 * 0.5                       ; expect: 1.5
probe 1 / 4.0                       ; expect: 0.25
probe 7.5 // 2                      ; expect: 1.5
probe -7.5 // 2                     ; expect: -1.5
probe add 1 2                       ; expect: 3
probe subtract 1 2                  ; expect: -1
probe multiply 6 7                  ; expect: 42
probe divide 1 8                    ; expect: 0.125
probe remainder 17 5                ; expect: 2

; a decimal remainder by zero is NaN, not an error
n: 7.0 // 0.0
probe error? try [7.0 // 0.0]       ; expect: false
probe reduce [n < 0.0 n > 0.0 zero? n]    ; expect: [false false false]

fails [7 / 0]                       ; expect: zero-divide none none
fails [7 // 0]                      ; expect: zero-divide none none
fails [7.0 / 0]                     ; expect: zero-divide none none
fails [7 / 0.0]                     ; expect: zero-divide none none
fails [1 + "a"]                     ; expect: cannot-use add string!
fails ["a" + 1]                     ; expect: cannot-use add string!
fails [1.5 * [x]]                   ; expect: cannot-use multiply block!
fails [none - 1]                    ; expect: cannot-use subtract none!
fails [2 ** 1:00]                   ; expect: cannot-use power time!
fails [1 - 1-Jan-2000]              ; expect: cannot-use subtract date!

; sign and magnitude
probe negate 5                      ; expect: -5
probe negate -2.5                   ; expect: 2.5
probe negate -9223372036854775808   ; expect: -9223372036854775808
probe negate 3x-4                   ; expect: -3x4
probe negate $1.50                  ; expect: -$1.50
probe negate 1:30                   ; expect: -1:30
probe negate "abc"                  ; expect: "abc"
probe absolute -5                   ; expect: 5
probe absolute -2.5                 ; expect: 2.5
probe absolute -9223372036854775808 ; expect: -9223372036854775808
probe absolute -3x4                 ; expect: 3x4
probe absolute -$1.50               ; expect: $1.50
probe absolute negate 1:30          ; expect: 1:30
probe absolute 0:00 - 0:00:00.5     ; expect: 0:00:00.5
probe absolute "abc"                ; expect: "abc"
