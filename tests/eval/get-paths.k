; Get-paths never call and never raise: a selector that does not apply is
; skipped, so nothing reaches the error trace either.
; env: K2_TRACE=1
s: "abc"
t: 1.2.3
d: 1-Jan-2000
b: [a 1]
o: make object! [f: func [] [print "called"]]
foreach [path] [:s/2 :s/9 :t/2 :t/9 :d/year :d/foo :b/a :b/z :b/7 :o/f :o/none-such :nothing-here/x] [
  print mold do reduce [path]
]
; expect: #"b"
; expect: "abc"
; expect: 2
; expect: 1.2.3
; expect: 2000
; expect: 1-Jan-2000
; expect: 1
; expect: [a 1]
; expect: [a 1]
; expect: func [][print "called"]
; expect: none
; expect: none
