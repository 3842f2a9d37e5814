; Loops, their words and pending exits.
print mold loop 0 [x]                       ; expect: none
print mold loop -1 [x]                      ; expect: none
print repeat i 3 [i]                        ; expect: 3
print i                                     ; expect: 3
out: copy []
for i 1 3 0 [append out i]
print mold out                              ; expect: [1 2 3]
out: copy []
for i 3 1 -1 [append out i]
print mold out                              ; expect: [3 2 1]
out: copy []
for i 1 2 0.5 [append out i]
print mold out                              ; expect: [1 1.5 2.0]
out: copy []
foreach [a b] [1 2 3] [append out reduce [a b]]
print mold out                              ; expect: [1 2 3 none]
out: copy []
foreach c "ab" [append out c]
print mold out                              ; expect: [#"a" #"b"]
s: [1 2 3]
n: 0
forall s [n: n + first s]
print [n mold s]                            ; expect: 6 [1 2 3]
s: [1 2 3 4 5]
out: copy []
forskip s 2 [append out first s]
print mold out                              ; expect: [1 3 5]
print mold remove-each x [1 2 3 4] [even? x]   ; expect: [1 3]
; remove-each answers the series at the position it was given
b: [1 2 3 4 5]
r: remove-each x next next b [odd? x]
print [mold r mold b index? r]              ; expect: [4] [1 2 4] 3
n: 0
print mold while [n < 10] [n: n + 1 if n = 3 [break] n]   ; expect: none
print n                                     ; expect: 3
n: 0
print until [n: n + 1 n >= 4]               ; expect: true
; Every loop answers the value of its body's last pass.
n: 0
print loop 3 [n: n + 1 n * 10]              ; expect: 30
n: 0
print while [n < 3] [n: n + 1 n * 10]       ; expect: 30
print foreach x [1 2 3] [x * 10]            ; expect: 30
print foreach [a b] [1 2 3 4] [a + b]       ; expect: 7
print foreach c "ab" [c]                    ; expect: b
print for i 1 3 1 [i * 10]                  ; expect: 30
print for i 3 1 -1 [i * 10]                 ; expect: 10
s: [1 2 3]
print forall s [first s]                    ; expect: 3
print repeat i 4 [i * 10]                   ; expect: 40
print mold foreach x [] [x]                 ; expect: none
print mold foreach b #{0102} [b]            ; expect: none
print mold for i 3 1 1 [i]                  ; expect: none
print mold while [false] [1]                ; expect: none
; A break inside the condition ends the while and the loop around it.
n: 0
loop 5 [n: n + 1 while [break] [print "body"]]
print n                                     ; expect: 1
f: func [] [foreach x [1 2 3] [if x = 2 [return x * 10]] 0]
print f                                     ; expect: 20
g: func [] [break]
n: 0
foreach x [1 2 3] [n: n + 1 g]
print n                                     ; expect: 1
; counts and steps past the 64-bit range are taken as its ends
n: 0 loop 1e42 [n: n + 1 if n = 3 [break]] print n           ; expect: 3
n: 0 loop -1e42 [n: n + 1] print n                             ; expect: 0
repeat i 1e300 [if i = 2 [break]] print i                      ; expect: 2
b: [a b c]
for p b tail b 1e42 [prin index? p] print ""                   ; expect: 1
for p b tail b 9223372036854775807 [prin index? p] print ""    ; expect: 1
for p tail b b -1e42 [prin index? p] print ""                  ; expect: 4
