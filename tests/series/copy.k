; copy makes a new series from the position; /part limits it; /deep goes one level down.
probe copy/part "abcdef" 3          ; expect: "abc"
probe copy next "abc"               ; expect: "bc"
probe copy/part "abc" 10            ; expect: "abc"
probe copy/part "abc" -2            ; expect: ""
s: "abcdef"
probe copy/part s find s "d"        ; expect: "abc"
probe copy/part find s "d" s        ; expect: ""
probe copy/part s "xy"              ; expect: "ab"
probe copy/part s none              ; expect: ""
probe copy #{0102}                  ; expect: #{0102}
probe copy %a/b                     ; expect: %a/b
probe copy to-paren [1 2]           ; expect: (1 2)
probe copy 5                        ; expect: 5
; the copy is independent of the source
a: [1 2] c: copy a append c 3
probe a                             ; expect: [1 2]
; /deep copies the inner block but shares what lies inside it
outer: [[1 [2]]]
flat: copy outer
deep: copy/deep outer
append first flat 'f
append first deep 'd
append second first deep 'x
probe outer                         ; expect: [[1 [2 x] f]]
probe deep                          ; expect: [[1 [2 x] d]]
; objects: same fields, own values slot; self names the copy
o: make object! [a: 1 b: [x]]
c: copy o
c/a: 2
print [o/a c/a]                     ; expect: 1 2
print same? c/b o/b                 ; expect: true
print same? c/self c                ; expect: true

; as-string and as-binary share the series, at its head
s: "abc"
b: as-binary next s
probe b                             ; expect: #{616263}
poke b 1 #"X"
probe s                             ; expect: "Xbc"
t: as-string #{414243}
probe t                             ; expect: "ABC"
bin: #{3132}
str: as-string bin
append str "3"
probe bin                           ; expect: #{313233}
probe str                           ; expect: "123"
probe as-string %file               ; expect: %file
probe as-binary 5                   ; expect: 5

; line markers are accepted and change nothing
probe new-line [a b] true           ; expect: [a b]
print new-line? [a b]               ; expect: false
