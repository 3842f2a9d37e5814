; print and prin form their value (a block is reduced first); probe molds
; and passes its argument through.
print "abc"
; expect: abc
prin "a" prin "b" print "c"
; expect: abc
x: 2
print [x x + 1 "a" [b c]]
; expect: 2 3 a b c
print next [1 2]
; expect: 2
print []
; expect:
print first [(1 + 2)]
; expect: (1 + 2)
print none
; expect: none
; the printed text ends at its first zero byte
print "ab^@cd"
; expect: ab
print none? print "x"
; expect: x
; expect: true

a: [1 + 2]
b: probe a
; expect: [1 + 2]
print same? a b
; expect: true
s: next "xyz"
t: probe s
; expect: "yz"
print [same? s t index? t]
; expect: true 2
probe "a"
; expect: "a"

; an error while reducing leaves the line unwritten
print mold try [print ["never" 1 / 0]]
; expect: make error! "zero-divide"
