; Moving through series: positions clamp to 0..length, non-series pass through.
b: [a b c]
probe skip b 5                      ; expect: []
probe skip b -1                     ; expect: [a b c]
probe skip next b 1                 ; expect: [c]
probe skip b true                   ; expect: [b c]
probe skip b 1.9                    ; expect: [b c]
probe at b 0                        ; expect: [a b c]
probe at tail b 2                   ; expect: [b c]
probe at next b 1                   ; expect: [a b c]
probe at b 99                       ; expect: []
probe next tail b                   ; expect: []
probe back b                        ; expect: [a b c]
probe back tail "abc"               ; expect: "c"
probe head skip "abc" 2             ; expect: "abc"
probe back tail %dir/file           ; expect: %e
probe next 5                        ; expect: 5
probe head none                     ; expect: none
; skip reads the low 32 bits of its offset
probe skip b 4294967297             ; expect: [b c]

; position queries
print index? tail "abc"             ; expect: 4
print index? 5                      ; expect: 1
print index? at [a b c] 2           ; expect: 2
print [tail? 5 head? 5 head? b tail? tail b]    ; expect: true false true true
print [empty? [] empty? next [a] empty? none empty? 5]  ; expect: true true true true

; length? counts from the position; a shortened series can leave it behind
print length? next [a b c]          ; expect: 2
print length? 1.2.3                 ; expect: 3
print length? 1.2.3.4.5             ; expect: 5
print length? 5                     ; expect: 1
print length? "abc"                 ; expect: 3
print length? #{0102}               ; expect: 2
print length? :print                ; expect: 2
s: "abcdef" t: skip s 4 clear s
print length? t                     ; expect: -4
probe t                             ; expect: ""
print index? back t                 ; expect: 1
