; Money and time arithmetic.
fails: func [code /local e] [e: disarm try code print [e/id e/arg1 e/arg2]]

probe $1.50 + 1                     ; expect: $2.50
probe $1.50 - $0.25                 ; expect: $1.25
probe $10 / 4                       ; expect: $2.50
probe $10 / 3                       ; expect: $3.33
probe $10 / $4                      ; expect: 2.5
probe $2 * 1.5                      ; expect: $3.00
probe 1.5 * $2                      ; expect: $3.00
probe 1 + $2                        ; expect: $3.00
probe 1 - $2                        ; expect: -$1.00
probe $2 - 0.5                      ; expect: $1.50
probe $0.03 * 0.5                   ; expect: $0.01
; halves that a decimal factor writes exactly round away from zero
probe ($0.001 * 0.15) = $0.0002     ; expect: true
probe 2 * $1.25 - $0.50             ; expect: $2.00
fails [$1 * $2]                     ; expect: cannot-use multiply money!
fails [$1 / 0]                      ; expect: zero-divide none none
fails [$1 / 0.0]                    ; expect: zero-divide none none
fails [$1 / $0]                     ; expect: zero-divide none none
fails [$1 // 2]                     ; expect: cannot-use remainder integer!
fails [$1 + "a"]                    ; expect: cannot-use add string!
fails [2 / $1]                      ; expect: cannot-use divide money!

probe 1:00:00.6 + 0:00:00.6         ; expect: 1:00:01.2
; nine digits of a second read back as written; digits past them are cut
probe reduce [1:30:15.256789012 load mold 1:30:15.256789012 0:00:00.1234567899]  ; expect: [1:30:15.256789012 1:30:15.256789012 0:00:00.123456789]
probe 1:00 - 1:30                   ; expect: -0:30
probe 1:00 / 0:30                   ; expect: 2
probe 1:00 / 0:07                   ; expect: 8
probe 0:00:01 * 1.5                 ; expect: 0:00:01.5
probe 0:00:10 / 4                   ; expect: 0:00:02.5
probe 0:00:07 / 2                   ; expect: 0:00:03.5
probe 0:00:01 / 0.1                 ; expect: 0:00:10
probe 1000:00 / 0.1                 ; expect: 10000:00
probe 1:00 + 30                     ; expect: 1:00:30
probe 1:00:00.5 + 1.4               ; expect: 1:00:01.5
probe 1:00 - 0.5                    ; expect: 0:59:59
; a whole number that moves a time across zero gives the same time as
; time arithmetic does
probe reduce [(0:00:00.5 - 1) = (0:00 - 0:00:00.5)  ((0:00 - 0:00:00.5) + 1) = 0:00:00.5]  ; expect: [true true]
probe 2 * 0:00:03                   ; expect: 0:00:06
probe 30 + 1:00                     ; expect: 1:00:30
fails [1:00 / 0:00]                 ; expect: zero-divide none none
fails [1:00 / 0]                    ; expect: zero-divide none none
fails [1:00 * 1:00]                 ; expect: cannot-use multiply time!
fails [1:00 // 2]                   ; expect: cannot-use remainder integer!
fails [1:00 + "a"]                  ; expect: cannot-use add string!
fails [1:00 - 1-Jan-2000/1:00]      ; expect: cannot-use subtract date!
fails [30 - 1:00]                   ; expect: cannot-use subtract time!
