; insert returns the position after what it put in (a binary: the insertion point).
b: [] r: insert/dup b 'x 3
probe b                             ; expect: [x x x]
print tail? r                       ; expect: true
b: [a] r: insert b [b c]
probe b                             ; expect: [b c a]
probe r                             ; expect: [a]
b: [a] insert/only b [b c]
probe b                             ; expect: [[b c] a]
b: [a b] insert next b next [x y z]
probe b                             ; expect: [a y z b]
p: to-paren [1] insert p 0
probe p                             ; expect: (0 1)
probe insert/dup [a] [x y] 0        ; expect: [a]
probe insert/dup [a] 'x -2          ; expect: [a]
; text targets: block elements formed with nothing between, other values formed
s: "" insert s [a b]
probe s                             ; expect: "ab"
s: "xy" r: insert next s 12
probe s                             ; expect: "x12y"
probe r                             ; expect: "y"
s: "ab" insert/dup tail s #"-" 3
probe s                             ; expect: "ab---"
s: "abc" insert s next "XYZ"
probe s                             ; expect: "YZabc"
f: %name insert tail f ".txt"
probe f                             ; expect: %name.txt
; binary targets
bin: #{0304} r: insert bin #{0102}
probe bin                           ; expect: #{01020304}
probe r                             ; expect: #{01020304}
bin: #{} insert bin "AB" insert tail bin #"C"
probe bin                           ; expect: #{414243}
; a series inserted into itself
b: [1 2] insert b b
probe b                             ; expect: [1 2 1 2]
s: "ab" insert next s s
probe s                             ; expect: "aabb"
; anything else is left alone
probe insert 5 6                    ; expect: 5
probe insert none [a]               ; expect: none

; append adds at the tail and answers the series at its head
b: next [a b] r: append b [c d]
probe head b                        ; expect: [a b c d]
probe r                             ; expect: [a b c d]
probe append "ab" "cd"              ; expect: "abcd"
; a text target receives a block's elements as insert gives them: no spaces
probe append "" [a b]               ; expect: "ab"
probe append #{00} "A"              ; expect: #{0041}
; one char or one value: at the tail, whatever the position given
probe append next "ab" #"c"         ; expect: "abc"
probe append %a.t #"x"              ; expect: %a.tx
probe append #{00} #"A"             ; expect: #{0041}
probe append next [a b] 'c          ; expect: [a b c]
probe append to-paren [1] 2         ; expect: (1 2)
probe append [1] to-paren [2 3]     ; expect: [1 (2 3)]
probe append/only [1] [2 3]         ; expect: [1 [2 3]]
probe append "a" 15                 ; expect: "a15"
probe append "a" next "bcd"         ; expect: "acd"
probe append <a> %b.c               ; expect: <ab.c>
s: "ab" probe append s next s       ; expect: "abb"
probe append "a" tail "bcd"         ; expect: "a"
probe append "a" -2.5               ; expect: "a-2.5"
; numbers go into text as their formed text, wherever and however often
; they go in, and a block's numbers among its other elements
probe append "a" -9223372036854775808   ; expect: "a-9223372036854775808"
probe append "a" 1e20                   ; expect: "a1e+020"
probe append <t> 1e-7                   ; expect: <t1e-007>
probe append "" 1.7976931348623157e308  ; expect: "1.79769313486232e+308"
probe append "" -0.0                    ; expect: "-0.0"
probe append "x" 1.0                    ; expect: "x1.0"
probe append "" 1 / 3                   ; expect: "0.333333333333333"
probe append %f 2                       ; expect: %f2
probe append #{00} 12                   ; expect: #{003132}
probe append "a" [1 2.5 #"c" "d"]       ; expect: "a12.5cd"
probe head insert next "ab" 42          ; expect: "a42b"
probe head insert/dup "ab" -7 3         ; expect: "-7-7-7ab"
probe head change "abcd" 3.5            ; expect: "3.5bcd"
s: "ab" probe head insert/part s 12345 3  ; expect: "12345ab"
s: copy "" repeat i 12 [append s i * 111111111111] print length? s  ; expect: 147

; change: one element by default, /part says how many, /dup repeats
probe head change [1 2 3] [a b]     ; expect: [a b 2 3]
probe change [1 2 3] [a b]          ; expect: [2 3]
probe head change/part [1 2 3] [a b] 3  ; expect: [a b]
probe head change/only [1 2 3] [a b]    ; expect: [[a b] 2 3]
probe head change/dup [1 2 3 4] 'x 2    ; expect: [x x 3 4]
probe change/dup [1 2] 'x 0         ; expect: [1 2]
b: [1 2 3 4] change/part b 'x find b 3
probe b                             ; expect: [x 3 4]
probe head change tail [1] 2        ; expect: [1 2]
s: "abc" r: change s "XY"
probe s                             ; expect: "XYbc"
probe r                             ; expect: "bc"
s: "abc" change/part s "-" 2
probe s                             ; expect: "-c"
s: "abc" change/part s [] 2
probe s                             ; expect: "c"
s: "abc" change s [1 2]
probe s                             ; expect: "12bc"
s: "abc" change next s s
probe s                             ; expect: "aabcc"
probe change #{01} 2                ; expect: #{01}

; remove and clear work at the position
s: "abcd" remove/part s find s "c"
probe s                             ; expect: "cd"
b: [a b c] remove next b
probe b                             ; expect: [a c]
b: [a b c] remove/part b 10
probe b                             ; expect: []
b: [a b c] remove/part b -1
probe b                             ; expect: [a b c]
probe remove tail [a]               ; expect: []
bin: #{010203} clear next bin
probe bin                           ; expect: #{01}
b: [a b c] r: clear next b
probe b                             ; expect: [a]
probe r                             ; expect: []
probe clear 5                       ; expect: 5

; reverse in place from the position; pairs swap
b: [1 2 3 4] reverse next b
probe b                             ; expect: [1 4 3 2]
b: [1 2 3 4] reverse/part b 2
probe b                             ; expect: [2 1 3 4]
s: "abcd" reverse/part s find s "d"
probe s                             ; expect: "cbad"
; a range in another series ends the part at that range's index
probe reverse/part "abcdef" skip "xyz" 2    ; expect: "bacdef"
probe reverse/part next "abcdef" skip "xyz" 3   ; expect: "cbdef"
probe reverse 1x2                   ; expect: 2x1
probe reverse 1.2.3                 ; expect: 1.2.3

; poke changes one element and answers the data
bin: #{010203}
print poke bin 2 255                ; expect: 255
probe bin                           ; expect: #{01FF03}
b: [a b c]
probe poke next b 2 'z              ; expect: z
probe b                             ; expect: [a b z]
probe poke b 4 'q                   ; expect: none
s: "abc" poke s 1 #"X" poke s 3 100
probe s                             ; expect: "Xbd"
s: "abc" poke s 2 "yes"
probe s                             ; expect: "ayc"
probe poke s 0 #"x"                 ; expect: none
; values that cannot change in place give a changed copy
probe poke 1x2 2 5                  ; expect: 1x5
probe poke 1.2.3 1 9                ; expect: 9.2.3
probe poke 10:20:30 2 5             ; expect: 10:05:30
; a poked fraction of a second carries like any other time's
probe third poke 10:20:30 3 59.9999999999   ; expect: 0.0
print equal? poke 10:20:30 3 -1.5 10:19:58.5    ; expect: true
probe poke 12-Mar-2020 2 4          ; expect: 12-Apr-2020
probe poke 1x2 3 5                  ; expect: none

; a series cannot grow past what a length can count
e: disarm try [insert/dup "" "xy" 2147483647] print e/id     ; expect: no-memory
e: disarm try [insert/dup [] [a b] 1500000000] print e/id    ; expect: no-memory
probe head change/part "abc" "x" 9999999999         ; expect: "x"
probe poke 10:00 1 9223372036854775807              ; expect: -1:00
; a change that cannot be made leaves the series as it was
b: [1 2 3]
e: disarm try [change/dup/part b 'x 9223372036854775807 2] print e/id   ; expect: no-memory
probe b                             ; expect: [1 2 3]
