; Set-paths reach their target through every element before the last:
; object fields and block elements by the cells that hold them (so pairs,
; tuples and dates there change in place), other values as a read path does.
blk: [1 [2 3]]
blk/2/1: 9
print mold blk                               ; expect: [1 [9 3]]
b: [1x1 a 2.3.4 d 1-Jan-2000]
b/1/x: 5
b/a/2: 7
b/d/month: 3
print mold b                                 ; expect: [5x1 a 2.7.4 d 1-Mar-2000]
o: make object! [pane: reduce [make object! [text: "a"]] spot: 1x1]
o/pane/1/text: "b"
o/spot/y: 4
print [o/pane/1/text o/spot]                 ; expect: b 1x4
; A part read out of a scalar is a copy: assigning into it changes nothing.
d: 1-Jan-2000/10:00
d/time/hour: 5
s: "abc"
s/2/x: 1
print [d s]                                  ; expect: 1-Jan-2000/10:00 abc
; Through a field that holds none there is nothing to change.
f: make object! [font: none]
f/font/size: 12
print mold f/font                            ; expect: none
; Intermediate elements that select nothing raise as a read path would.
foreach [code] [
  [blk/5/1: 0]
  [blk/q/1: 0]
  [o/none-such/x: 0]
  [o/2/x: 0]
] [
  e: disarm try code
  print [e/id mold e/arg2]
]
; expect: out-of-range none
; expect: no-field "q"
; expect: no-field "none-such"
; expect: no-field "?"
