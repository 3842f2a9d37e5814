; Errors and throws leaving several calls at once: what each catch point gets,
; and what the calls it abandons put back.

; The error! a try builds, by the raise that made it: code, category, id and
; arguments.
o: make object! [a: 1]
foreach [label code] [
    math      [1 / 0]
    arith     [1 + "a"]
    checksum  [checksum 5]
    past-end  [first []]
    to-int    [to-integer "zz"]
    field     [o/zz]
    throw     [throw 1]
    open      [load %no-such-file-here.k]
] [
    e: disarm try code
    print [label e/code e/type e/id mold e/arg1 mold e/arg2 mold e/arg3 mold e/where]
]
; expect: math 400 math zero-divide none none none none
; expect: arith 312 script cannot-use add string! none none
; expect: checksum 303 script expect-arg checksum data [string!] none
; expect: past-end 315 script past-end none none none none
; expect: to-int 305 script invalid-arg to-integer none none none
; expect: field 305 script no-field "no-field" "zz" none none
; expect: throw 800 user no-catch "no-catch" none none none
; expect: open 500 access cannot-open "./no-such-file-here.k" none none none

; near is the block the try was given, even when the error comes from deep
; inside a function it called
inner: func [x] [100 / x]
middle: func [x] [inner x - 1]
outer: func [x] [middle x - 1]
guarded: [outer 2]
e: disarm try guarded
print [e/id (same? e/near guarded)]   ; expect: zero-divide true

; Each call an error abandons puts its frame back: the activation that catches
; the error sees its own arguments and locals again.
f: func [n /local mine] [
    mine: n * 10
    if n < 3 [attempt [f n + 1]]
    if n = 3 [1 / 0]
    reduce [n mine]
]
print mold f 1                      ; expect: [1 10]
; ... and so does the current scope, for unbound words
attempt [use [t] [t: 5 1 / 0]]
print value? 't                     ; expect: false
attempt [outer 2]
print outer 4                       ; expect: 50
; a catch point inside the failing function takes the error; its caller never
; sees it
safe: func [x] [either error? r: try [outer x] [0] [r]]
print [safe 2 safe 7]               ; expect: 0 20

; throw goes to the innermost catch, whatever names either one gives
print catch/name [catch/name [throw/name 1 'outer] 'inner 2] 'outer   ; expect: 2
print catch [loop 3 [f2: func [] [throw 8] f2] 9]                       ; expect: 8
; an error inside a catch goes past it to the try around it; the catch is gone
; afterwards, so a throw finds none
e: disarm try [catch [1 / 0] 5]
print e/id                          ; expect: zero-divide
e: disarm try [throw 2]
print e/id                          ; expect: no-catch
; a throw from inside a try reaches the catch around it; a later error outside
; both reaches the outer catch point, not the abandoned try
print mold attempt [catch [try [throw 9]] 1 / 0]   ; expect: none
print catch [attempt [throw 4] 5]   ; expect: 4

; break and return pass through try, attempt and catch
n: 0
loop 3 [n: n + 1 try [attempt [catch [break]]]]
print n                             ; expect: 1
g: func [] [attempt [catch [return 5]] 6]
print g                             ; expect: 5
