; Functions made again and again from the same spec and body: each new one
; answers as a function made once would, whatever the earlier ones were.
total: 0
loop 1000 [f: func [x] [x + 1] total: total + f 1]
print total                                  ; expect: 2000
; words the body does not declare still reach the scopes around it
base: 10
loop 100 [g: func [x] [x + base] base: base + 1]
print g 0                                    ; expect: 110
; redefined between calls, also with more or fewer names than before
body: [x + 1]
f: func [x] body
print f 1                                    ; expect: 2
f: func [x y] body
print f 1 2                                  ; expect: 2
f: func [x] body
print f 5                                    ; expect: 6
f: func [x] [x * 10]
print f 5                                    ; expect: 50
; a function made inside another keeps reaching the outer's arguments it does
; not declare itself
outer: func [a b] [inner: func [a] [a + b] inner 1]
print outer 5 20                             ; expect: 21
results: copy []
repeat i 3 [append results outer 0 i * 10]
print mold results                           ; expect: [11 21 31]
; a function redefined by its own body
count: 0
h: func [n] [count: count + 1 h: func [n] [n * 3] n]
print h 2                                    ; expect: 2
print h 2                                    ; expect: 6
print count                                  ; expect: 1
; a body shared by two live functions is bound to the later one's frame
b: [x * 2]
f1: func [x] b
f2: func [x] b
print mold attempt [f1 3]                    ; expect: none
print f2 3                                   ; expect: 6
; objects and use blocks made in a hot loop
sum: 0
repeat i 200 [
    o: make object! [v: i f: func [x] [x + v]]
    sum: sum + o/f 1
]
print sum                                    ; expect: 20300
sum: 0
repeat i 200 [use [k] [k: i f: func [x] [x * 2] sum: sum + f k]]
print sum                                    ; expect: 40200
; a frame's words bound elsewhere later still look up through it
k: func [p /local q] [q: p * 2 q]
loop 10 [k: func [p /local q] [q: p * 2 q]]
print k 4                                    ; expect: 8
; a spec changed in place between two functions made from it gives the
; second one the spec as it is now: a renamed argument, one more argument,
; a refinement added
spec: [a]
loop 3 [f: func spec [a]]
change spec 'b
f: func spec [b * 2]
print f 21                                   ; expect: 42
append spec 'c
f: func spec [b + c]
print f 1 2                                  ; expect: 3
append spec [/twice]
f: func spec [either twice [2 * (b + c)] [b + c]]
print [f 1 2 f/twice 1 2]                    ; expect: 3 6
print mold first :f                          ; expect: [b c /twice]
; functions made from one spec share the names of their frames: a word bound
; to one of those frames and set there is added to that frame alone
fs: copy []
loop 4 [append fs func [x] [reduce [x first [x]]]]
f3: pick fs 3
f4: pick fs 4
z: first bind [zz] second f3 1
set z 7
print [get z mold f4 3 mold f3 2]            ; expect: 7 [3 x] [none x]
print mold second f4 5                       ; expect: x
