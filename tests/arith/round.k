; round and its refinements on integers, decimals, money and times.
probe round 2.5                     ; expect: 3
probe round -2.5                    ; expect: -3
probe round 2.4999                  ; expect: 2
probe round 7                       ; expect: 7
probe round/even 2.5                ; expect: 2
probe round/even 3.5                ; expect: 4
probe round/even -2.5               ; expect: -2
probe round/even 2.6                ; expect: 3
probe round/down 3.7                ; expect: 3
probe round/down -3.7               ; expect: -3
probe round/floor -3.2              ; expect: -4
probe round/floor 3.7               ; expect: 3
probe round/ceiling 3.2             ; expect: 4
probe round/ceiling -3.7            ; expect: -3
probe round/half-down 2.5           ; expect: 2
probe round/half-down -2.5          ; expect: -2
probe round/half-down 2.6           ; expect: 3
probe round/half-ceiling -2.5       ; expect: -2
probe round/half-ceiling 2.5        ; expect: 3
; a refinement written after the argument is passed too
probe round 2.5 /down               ; expect: 2

; /to: an integer scale gives an integer, a decimal scale a decimal
probe round/to 17 5                 ; expect: 15
probe round/to 18 5                 ; expect: 20
probe round/to 1.2345 0.01          ; expect: 1.23
probe round/to 1.2367 0.01          ; expect: 1.24
probe round/to 12.5 1.0             ; expect: 13.0
probe round/to 17 0                 ; expect: 17
probe round/to 17 "x"               ; expect: 17
probe round/to/floor 19 5           ; expect: 15
probe round/to/even 25 10           ; expect: 20

; money and time keep their type
probe round/to $1.23 $0.05          ; expect: $1.25
probe round $1.50                   ; expect: $2.00
probe round/down $1.99              ; expect: $1.00
probe round/to $1.234 0.01          ; expect: $1.23
probe round 1:30:00.7               ; expect: 1:30:01
probe round 1:30:00.2               ; expect: 1:30
probe round/to 1:30:40 0:01         ; expect: 1:31
probe round/to 0:00:01.26 0.1       ; expect: 0:00:01.3

; anything else comes back unchanged
probe round "abc"                   ; expect: "abc"
