; with: a new object from a prototype and an assignment dialect.

o: make object! [a: 0 s: "x" f: func [] [a]]
w: with o [a: 1 + 1 b 5 c (2 * 3) d]
probe w
; expect: make object! [
; expect:     a: 2
; expect:     s: "x"
; expect:     f: func [][a]
; expect:     b: 5
; expect:     c: 6
; expect:     d: none
; expect: ]
probe w/f                       ; expect: 2
probe o/a                       ; expect: 0
append w/s "y"
probe o/s                       ; expect: "x"
probe w/self/c                  ; expect: 6

; the value after a plain word is taken as it stands
v: with o [b x]
w: in v 'b
probe get :w                    ; expect: x

; set-words are bound to the new object inside nested blocks too
v2: with o [n: 1 blk: [n]]
probe reduce v2/blk             ; expect: [1]

; anything but an object and a block gives the prototype back
probe with 5 [a: 1]             ; expect: 5
probe same? o with o 5          ; expect: true

; an error in the spec leaves the current scope as it was
try [with o [with-only: 1 x: 1 / 0]]
probe value? 'with-only         ; expect: false
