; K2_LOOP_LIMIT caps each run of each loop at that many passes: a loop run
; again and again by the same code starts counting afresh each time, a loop
; inside another is capped on each of its runs, and a loop that ends sooner
; is left alone. Every loop is capped, so the code here repeats by recursion,
; which is not.
; env: K2_LOOP_LIMIT=4
kinds: [
    "loop"      [loop 10 [n: n + 1]]
    "repeat"    [repeat i 10 [n: n + 1]]
    "for"       [for i 1 10 1 [n: n + 1]]
    "while"     [while [true] [n: n + 1]]
    "until"     [until [n: n + 1 false]]
    "forever"   [forever [n: n + 1]]
    "foreach"   [foreach x [1 2 3 4 5 6 7 8 9 10] [n: n + 1]]
    "forall"    [s: [1 2 3 4 5 6 7 8 9 10] forall s [n: n + 1]]
    "forskip"   [s: [1 2 3 4 5 6 7 8 9 10] forskip s 2 [n: n + 1]]
    "nested"    [loop 10 [loop 10 [n: n + 1]]]
    "shorter"   [loop 3 [n: n + 1]]
]
run: func [code times] [if times > 0 [do code run code times - 1]]
each-kind: func [rest] [
    if not tail? rest [
        n: 0
        run second rest 5
        print [first rest n]
        each-kind skip rest 2
    ]
]
each-kind kinds
; expect: loop 20
; expect: repeat 20
; expect: for 20
; expect: while 20
; expect: until 20
; expect: forever 20
; expect: foreach 20
; expect: forall 20
; expect: forskip 20
; expect: nested 80
; expect: shorter 15
