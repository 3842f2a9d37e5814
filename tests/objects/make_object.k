; make object!, prototypes and construct.

o: make object! [a: 1 b: a + 1]
probe o/b                       ; expect: 2
probe words-of o                ; expect: [a b]
probe o/self/a                  ; expect: 1
o/self/a: 5
probe o/a                       ; expect: 5

; unknown words are looked up from where the object was made
g1: 10
mo: make object! [x: g1 + 1]
probe mo/x                      ; expect: 11

; a prototype's fields are copied and the spec adds to them
o2: make o [c: 3 a: a * 2]
probe o2
; expect: make object! [
; expect:     a: 10
; expect:     b: 2
; expect:     c: 3
; expect: ]
probe o2/self/c                 ; expect: 3
probe o
; expect: make object! [
; expect:     a: 5
; expect:     b: 2
; expect: ]

; strings and blocks are copied deeply, objects are shared, functions are
; re-bound to the new object
inner: make object! [v: 1]
p: make object! [s: "ab" blk: [1 [2]] sub: inner get-s: func [] [s]]
q: make p []
append q/s "c"
append q/blk/2 3
q/sub/v: 2
probe p/s                       ; expect: "ab"
probe p/blk                     ; expect: [1 [2]]
probe q/blk                     ; expect: [1 [2 3]]
probe inner/v                   ; expect: 2
probe q/get-s                   ; expect: "abc"
probe p/get-s                   ; expect: "ab"

; a block holding itself is copied once and keeps its shape
cyc: make object! [blk: [x]]
insert/only tail cyc/blk cyc/blk
copied: make cyc []
probe length? copied/blk        ; expect: 2
probe same? copied/blk second copied/blk ; expect: true
probe same? cyc/blk copied/blk  ; expect: false

; sharing is kept however many blocks are shared: 100 blocks each held
; twice are copied once each
shared: make object! [blk: copy []]
loop 100 [part: copy [y] append/only shared/blk part append/only shared/blk part]
copied: make shared []
kept: 0
b: copied/blk
forskip b 2 [if same? first b second b [kept: kept + 1]]
probe kept                      ; expect: 100
probe same? first copied/blk third copied/blk ; expect: false
probe same? first copied/blk first shared/blk ; expect: false

; blocks nested far deeper than any script writes are still copied to the
; bottom: the innermost copy is a series of its own
nest: copy [x]
bottom: nest
loop 10000 [bottom: last append/only bottom copy [x]]
deep: make object! [blk: nest]
copied: make deep []
inner: copied/blk
loop 10000 [inner: last inner]
probe inner                     ; expect: [x]
probe same? inner bottom        ; expect: false

; an object made from a prototype and the prototype each gain fields of
; their own afterwards, whichever gains one first; the same for an object
; large enough to be indexed and a small one
big: make object! [f1: 1 f2: 2 f3: 3 f4: 4 f5: 5 f6: 6 f7: 7 f8: 8 f9: 9 f10: 10 f11: 11 f12: 12 f13: 13 f14: 14]
small: make object! [f1: 1]
foreach proto reduce [big small] [
    first-kid: make proto [f1: 100]
    w: in proto 'proto-only set :w 2
    second-kid: make proto []
    w: in first-kid 'kid-only set :w 3
    w: in second-kid 'kid-only set :w 4
    probe reduce [
        find words-of first-kid 'proto-only
        find words-of proto 'kid-only
        proto/proto-only second-kid/proto-only first-kid/kid-only second-kid/kid-only
        proto/f1 first-kid/f1 (length? words-of first-kid) (length? words-of second-kid)
    ]
]
; expect: [none none 2 2 3 4 1 100 15 16]
; expect: [none none 2 2 3 4 1 100 2 3]

; construct is make object!; /with changes nothing
c: construct [a: 1 + 2]
probe c/a                       ; expect: 3
probe words-of construct/with [k: 1] o ; expect: [k]
probe words-of make object! 5   ; expect: []

; `return` inside a spec ends the walk and returns from the function
f: func [] [make object! [a: 1 return 5 b: 2] 7]
probe f                         ; expect: 5

; an error inside a spec leaves the current scope as it was
try [make object! [only-in-object: 1 x: 1 / 0]]
probe value? 'only-in-object    ; expect: false
