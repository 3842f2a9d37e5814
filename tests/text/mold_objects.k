; Objects: one field a line, indented four spaces a level; self is skipped,
; words read back as words, and an object that holds itself is cut.
o: make object! [a: 1 b: 'c s: "x"]
print mold o
; expect: make object! [
; expect:     a: 1
; expect:     b: 'c
; expect:     s: "x"
; expect: ]
print form o
; expect: make object! [
; expect:     a: 1
; expect:     b: 'c
; expect:     s: x
; expect: ]
print mold reduce [o]
; expect: [make object! [
; expect:         a: 1
; expect:         b: 'c
; expect:         s: "x"
; expect:     ]]
print mold make object! [inner: make object! [x: 2]]
; expect: make object! [
; expect:     inner: make object! [
; expect:         x: 2
; expect:     ]
; expect: ]
r: make object! [me: none]
r/me: r
print mold r
; expect: make object! [
; expect:     me: make object! [...]
; expect: ]
; an error while molding elsewhere leaves no stale state behind
print mold make object! []
; expect: make object! [
; expect: ]
