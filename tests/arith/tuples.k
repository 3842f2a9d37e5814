; Tuple arithmetic: components clamp to 0..255, a missing fourth component
; reads as 255, and number * tuple rounds where tuple * number truncates.
probe 255.255.255 + 1.1.1           ; expect: 255.255.255
probe 0.0.0 - 1.1.1                 ; expect: 0.0.0
probe 10.20.30 * 2.3.4              ; expect: 20.60.120
probe 100.100.100 * 3.3.3           ; expect: 255.255.255
probe 100.50.7 / 3.0.2              ; expect: 33.0.3
probe 100.50.7 // 3.0.2             ; expect: 1.0.1
probe 1.2.3 ** 4.5.6                ; expect: 0.0.0
probe 1.2.3.4 + 1.1.1               ; expect: 2.3.4.255
probe 1.2.3 + 1.1.1.1.1             ; expect: 2.3.4.255.1
probe 200.100.50 * 2                ; expect: 255.200.100
probe 10.20.30 / 0                  ; expect: 0.0.0
probe 10.20.30 // 0                 ; expect: 0.0.0
probe 10.20.30 // 7                 ; expect: 3.6.2
probe 1.2.3 + 1                     ; expect: 2.3.4
probe 1.2.3 - 5                     ; expect: 0.0.0
probe 1.2.3 ** 2                    ; expect: 1.2.3
probe 100.100.100 * 1.5             ; expect: 100.100.100
probe 100.100.100 / 1.5             ; expect: 66.66.66
probe 1.5 * 100.100.100             ; expect: 150.150.150
probe 0.15 * 10.10.30                ; expect: 2.2.5
probe 2 * 1.2.3.4.5                 ; expect: 2.4.6.8.10
probe -1 * 1.2.3                    ; expect: 0.0.0
probe 1.2.3 * -1                    ; expect: 0.0.0
probe 1.2.3 * 9223372036854775807   ; expect: 255.255.255
fails: func [code /local e] [e: disarm try code print [e/id e/arg1 e/arg2]]
fails [1.2.3 + "a"]                 ; expect: cannot-use add tuple!
fails [2 + 1.2.3]                   ; expect: cannot-use add tuple!
fails [1.2.3 + 1x1]                 ; expect: cannot-use add tuple!
