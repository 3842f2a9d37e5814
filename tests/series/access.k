; Reading elements: ordinals, last, pick.
print mold first [a b c]            ; expect: a
print mold third next [a b c d]     ; expect: d
print mold second [a]               ; expect: none
print mold tenth [1 2 3 4 5 6 7 8 9 10]   ; expect: 10
print mold first "abc"              ; expect: #"a"
print mold first #{FF01}            ; expect: 255
print mold first 5                  ; expect: 5
print mold second 5                 ; expect: none
print mold last next [a b c]        ; expect: c
print mold last []                  ; expect: none
print mold last tail [a b]          ; expect: none
print mold last "xyz"               ; expect: #"z"
print mold last #{0102}             ; expect: 2
print mold last 1.2.3               ; expect: 3
print mold last 5                   ; expect: none
; a paren reads like a block for first and pick only
print mold first to-paren [x y]     ; expect: x
print mold second to-paren [x y]    ; expect: none
print mold pick to-paren [x y] 2    ; expect: y

; first at the tail is an error; the other ordinals answer none
print mold try [first []]           ; expect: make error! "past-end"
print mold error? try [first tail "abc"]  ; expect: true
print mold error? try [first tail #{01}]  ; expect: true
print mold second tail [a]          ; expect: none

; pick: 1-based from the position; true is 1, false is 2
print mold pick [a b c] 0           ; expect: none
print mold pick [a b c] -1          ; expect: none
print mold pick [a b c] 4           ; expect: none
print mold pick [a b c] true        ; expect: a
print mold pick [a b c] false       ; expect: b
print mold pick next [a b c] 2      ; expect: c
print mold pick "abc" 2             ; expect: #"b"
print mold pick next "abc" 9223372036854775807  ; expect: none
print mold pick next %ab.c 3        ; expect: #"c"
print mold pick next <abc> -9223372036854775808  ; expect: none
; a position left past the tail by a shortened series picks nothing
s: "abc" t: skip s 2 clear s
print mold pick t 1                 ; expect: none
b: [a b c] t: skip b 2 clear next b
print mold pick t 1                 ; expect: none
print mold pick t -1                ; expect: none
print mold pick head t 1            ; expect: a
; a position left past the tail by a clear reads nothing
b: [a b c] c: skip b 2 clear b
print mold pick c 1                 ; expect: none

; scalars
print mold pick 1x2 2               ; expect: 2
print mold first 3x4                ; expect: 3
print mold pick 1.2.3 3             ; expect: 3
print mold pick 1.2.3 4             ; expect: none
print mold first 10:20:30           ; expect: 10
print mold second 10:20:30          ; expect: 20
print mold third 10:20:30.5         ; expect: 30.5
print mold pick 10:20:30 4          ; expect: none
print mold first 12-Mar-2020        ; expect: 2020
print mold second 12-Mar-2020       ; expect: 3
print mold third 12-Mar-2020        ; expect: 12

; objects: words, values, and set-word/value pairs; pick takes a field word
o: make object! [a: 1 b: "x"]
print mold first o                  ; expect: [self a b]
print mold next second o            ; expect: [1 "x"]
print mold third o                  ; expect: [a: 1 b: "x"]
print mold pick o 'B                ; expect: "x"
print mold pick o 'zz               ; expect: none
print mold pick o 1                 ; expect: none

; functions: spec, body, spec; a native's first is itself
f: func [x] [x + 1]
print mold first :f                 ; expect: [x]
print mold second :f                ; expect: [x + 1]
print mold third :f                 ; expect: [x]
print mold native? first :print     ; expect: true
