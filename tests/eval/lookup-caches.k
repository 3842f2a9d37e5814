; What the evaluator's shortcuts must not change: word lookups cached per
; symbol and guarded by the versions of the scopes passed (with a second
; entry for a name looked up from two scopes in turn), set-words written
; through that cache, functions called with their arguments gathered on the
; frame, and object fields read straight from the object. Each case changes
; what a shortcut found while the same code keeps running, and must see the
; new meaning at once. A case prints its label and "ok", or what it got.

name: "root"
shadowed: load "name name"  ; unbound words, looked up from the current scope
old-plus: :+

cases: [
    "function redefined between calls" [
        f: func [x] [x + 1]
        a: f 1
        f: func [x] [x * 10]
        reduce [a f 2]
    ] [2 20]

    "function redefined by its own body" [
        g: func [] [g: func [] ["second"] "first"]
        reduce [g g g]
    ] ["first" "second" "second"]

    "+ rebound inside a loop" [
        r: copy []
        repeat i 4 [
            if i = 3 [set '+ :-]
            append r 10 + 1
        ]
        set '+ :old-plus
        append r 10 + 1
    ] [11 11 9 9 11]

    "set of an outer word inside a loop" [
        n: 0
        h: func [] [repeat i 5 [set 'n n + i]]
        h
        k: func [/local n] [n: 100 repeat i 3 [set 'n n + i] n]
        reduce [n k n]
    ] [15 106 15]

    "objects made in a hot loop" [
        total: 0
        repeat i 100 [o: make object! [v: i w: v * 2] total: total + o/v + o/w]
        total
    ] 15150

    "use blocks in a hot loop" [
        t: 0
        repeat i 10 [use [u] [u: i t: t + u]]
        reduce [t value? 'u]
    ] [55 false]

    "a field added in front of a cached global" [
        seen: copy []
        o: make object! [
            a: 1
            loop 2 [append seen do shadowed]
            self/name: "object"
            loop 2 [append seen do shadowed]
        ]
        seen
    ] ["root" "root" "object" "object"]

    "+ used inside a function and outside it in turn, rebound between calls" [
        f: func [x] [x + 1]
        r: copy []
        repeat i 4 [
            if i = 3 [set '+ :-]
            append r (f 10) + 100
        ]
        set '+ :old-plus
        r
    ] [111 111 -91 -91]

    "a name looked up from two scopes in turn, then added to one of them" [
        from-frame: func [] [do shadowed]
        seen: copy []
        o: make object! [
            a: 1
            loop 2 [append seen do shadowed append seen from-frame]
            self/name: "object"
            append seen do shadowed
        ]
        seen
    ] ["root" "root" "root" "root" "object"]

    "one path over objects of different layouts" [
        objects: reduce [make object! [a: 1 b: 2] make object! [b: 20 a: 10 c: 0]]
        s: 0
        loop 2 [foreach o objects [s: s + o/b o/a: o/a + 1]]
        reduce [s objects/1/a objects/2/a]
    ] [44 3 12]

    "one path whose head names an object, a function, then objects of other shapes" [
        heads: reduce [
            make object! [v: 1]
            func [/v] [either v ["called/v"] ["called"]]
            make object! [w: 0 v: 3]
            make object! [v: func [] ["field function"]]
            make object! [w: 0]
        ]
        r: copy []
        foreach h heads [append r any [attempt [h/v] "no field"]]
        r
    ] [1 "called/v" 3 "field function" "no field"]

    "fields added by set-paths, past the size that indexes an object" [
        o: make object! [a: 1]
        r: copy []
        bump: func [] [append r o/a o/a: o/a + 1]
        bump o/b: 2 o/c: 3 o/d: 4 o/e: 5 o/f: 6 o/g: 7 o/h: 8 bump
        o/i: 9 o/j: 10 o/k: 11 o/l: 12 o/m: 13 o/n: 14 o/p: 15 bump
        reduce [r o/a o/p o/b]
    ] [[1 2 3] 4 15 2]

    "apply with fewer values than slots, inside a call of the same function" [
        f: func [a /r b] [either a = 0 [reduce [a r b]] [append reduce [a r b] apply :f [0]]]
        f/r 1 2
    ] [1 true 2 0 none none]

    "frame values put back after the call" [
        mk: func [x] [[x]]
        blk: mk 5
        do blk
    ] #[none]

    "throw and return through calls" [
        r: catch [repeat i 5 [f: func [x] [if x = 3 [throw x * 100] x] f i]]
        q: func [x] [loop 10 [if x > 2 [return x * 2] x: x + 1] x]
        reduce [r q 0]
    ] [300 6]

    "deep recursion still overflows" [
        deep: func [n] [deep n + 1]
        e: try [deep 1]
        to logic! all [error? e find mold e "stack-overflow"]
    ] #[true]
]

foreach [label code expected] cases [
    got: do code
    if block? expected [expected: reduce expected]
    print [label either equal? got expected ["ok"] [mold got]]
]
; expect: function redefined between calls ok
; expect: function redefined by its own body ok
; expect: + rebound inside a loop ok
; expect: set of an outer word inside a loop ok
; expect: objects made in a hot loop ok
; expect: use blocks in a hot loop ok
; expect: a field added in front of a cached global ok
; expect: + used inside a function and outside it in turn, rebound between calls ok
; expect: a name looked up from two scopes in turn, then added to one of them ok
; expect: one path over objects of different layouts ok
; expect: one path whose head names an object, a function, then objects of other shapes ok
; expect: fields added by set-paths, past the size that indexes an object ok
; expect: apply with fewer values than slots, inside a call of the same function ok
; expect: frame values put back after the call ok
; expect: throw and return through calls ok
; expect: deep recursion still overflows ok
