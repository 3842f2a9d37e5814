; What an evaluator may keep about code it has run must give way as soon as
; what it relied on changes: what a word's lookup found, how many values a
; call site takes, which words after a value are infix operators, which
; refinements a path names, and the fields a path goes through.
;
; Each group gives one word a run of meanings, and under each meaning
; evaluates the same code several times, three ways in turn: at the top, where
; its words are looked up from the root; the same block done inside a function
; taking the word as its argument, where they are looked up from the frame;
; and a copy of it as the body of such a function, bound to its frame. A
; group prints its label and "ok", or each run that went wrong.

old-plus: :+
proto: make object! [v: 0 w: 0]

groups: [
    "a call site's arity, also after the word stops being a function" f [reduce [f (1 + 1) 2 3]] [
        [func [x] [x * 10]]                  [20 2 3]
        [func [x y] [x + y]]                 [4 3]
        [does ["none"]]                      ["none" 2 2 3]
        [7]                                  [7 2 2 3]
        [:add]                               [4 3]
        [func [x y z] [x * y * z]]           [12]
        [func ['w] [w]]                      [(1 + 1) 2 3]
        [func [x /r y] [either r [y] [x]]]   [2 2 3]
        [func [x] [x * 10]]                  [20 2 3]
    ]
    "an operator rebound to other operators, a function and a value" + [reduce [1 + 2 3]] [
        [:add]                               [3 3]
        [:multiply]                          [2 3]
        [func [a b] [a - b]]                 [1 -1]
        [5]                                  [1 5 2 3]
        [:subtract]                          [-1 3]
        [:old-plus]                          [3 3]
    ]
    "a plain word made an operator and back" x [reduce [1 x 2 x 4]] [
        [5]                                  [1 5 2 5 4]
        [:add]                               [7]
        [:multiply]                          [8]
        [func [a] [a * 100]]                 [1 200 400]
        [:subtract]                          [-5]
        ["s"]                                [1 "s" 2 "s" 4]
    ]
    "a native made an operator by infix: the same value, now infix" mx [reduce [2 mx 5 1]] [
        [:max]                               [2 5]
        [infix "mx" 'max :max]               [5 1]
        [:min]                               [2 1]
        [:max]                               [5 1]
    ]
    "a path's head: other objects, one whose field is a function, a block, a function, values without fields" o [
        any [attempt [reduce [o/v 3]] 'failed]
    ] [
        [make object! [v: 5]]                [5 3]
        [make object! [w: 0 v: 6]]           [6 3]
        [make proto [v: 7]]                  [7 3]
        [make proto [v: func [x] [x * 2]]]   [6]
        [make proto [v: 8]]                  [8 3]
        [[v 9]]                              [9 3]
        [[a 1 v 10]]                         [10 3]
        [func [/v] [either v ["refined"] ["plain"]]]   ["refined" 3]
        [make object! [v: does ["called"]]]  ["called" 3]
        [none]                               failed
        [10]                                 failed
        [make proto [v: 5]]                  [5 3]
    ]
    "a refinement through a path, the function redefined with other refinements" g [reduce [g/r 1 2 3]] [
        [func [a /r b] [reduce [a b]]]                 [[1 2] 3]
        [func [a /s b /r] [reduce [a r b]]]            [[1 #[true] #[none]] 2 3]
        [func [a /r b c] [reduce [a b c]]]             [[1 2 3]]
        [func [/r a] [reduce [r a]]]                   [[#[true] 1] 2 3]
        [func [a /q b] [a]]                            [1 2 3]
        [make object! [r: 4]]                          [4 1 2 3]
        [func [a /r b] [reduce [a b]]]                 [[1 2] 3]
    ]
    "two refinements through a path, declared in another order" h [reduce [h/r/s 1 2 3]] [
        [func [a /r b /s c] [reduce [a b c]]]          [[1 2 3]]
        [func [a /s c /r b] [reduce [a b c]]]          [[1 2 3]]
        [func [a /s c /t /r b] [reduce [a b c t]]]     [[1 2 3 #[none]]]
        [func [a /r b /s] [reduce [a b s]]]            [[1 2 #[true]] 3]
        [func [a /r b /s c] [reduce [a b c]]]          [[1 2 3]]
    ]
]

foreach [label word code cases] groups [
    done-in-frame: func reduce [word] [do code]
    bound-to-frame: func reduce [word] load mold code
    bad: copy []
    foreach [meaning expected] cases [
        set :word do meaning
        loop 4 [
            got: do code
            if not equal? got expected [append bad reduce ["top" mold meaning mold got]]
            got: done-in-frame get :word
            if not equal? got expected [append bad reduce ["done in frame" mold meaning mold got]]
            got: bound-to-frame get :word
            if not equal? got expected [append bad reduce ["frame body" mold meaning mold got]]
        ]
    ]
    print [label either empty? bad ["ok"] [mold bad]]
]
; expect: a call site's arity, also after the word stops being a function ok
; expect: an operator rebound to other operators, a function and a value ok
; expect: a plain word made an operator and back ok
; expect: a native made an operator by infix: the same value, now infix ok
; expect: a path's head: other objects, one whose field is a function, a block, a function, values without fields ok
; expect: a refinement through a path, the function redefined with other refinements ok
; expect: two refinements through a path, declared in another order ok

; Cases that change what running code found in other ways. Each prints its
; label and "ok", or what it got.
cases: [
    "a function redefined by a deeper call of itself: the outer calls finish the old body" [
        r: func [n] [if n = 2 [r: func [n] [n * 100]] either n = 0 [0] [n + r n - 1]]
        reduce [r 4 r 1]
    ] [109 100]

    "a function that changes its own arity: the rest of the block is read by the new one" [
        reset: does [g: func [x] [g: func [x y] [x * y] x]]
        out: copy []
        loop 2 [reset append/only out reduce [g 2 3 4 g 5 6]]
        loop 2 [append/only out reduce [g 2 3 4 g 5 6]]
        out
    ] [[2 3 4 30] [2 3 4 30] [6 4 30] [6 4 30]]

    "an outer word set from inside a function while the scope holding it grows" [
        n: m: 0
        bump: does [set 'n n + 1]
        repeat i 3000 [w: to-word join "fresh-word-" i set :w i bump m: m + 1 if n <> m [break]]
        reduce [n m get 'fresh-word-2999]
    ] [3000 3000 2999]

    "a block bound to an object, the field changed through other paths and the object grown" [
        o: make object! [v: 1 setv: func [x] [v: x]]
        p: o
        b: bind [v * 2] o
        seen: copy []
        foreach edit [
            [o/v: 2]
            [p/v: 3]
            [w: in o 'v set :w 4]
            [o/setv 5]
            [repeat i 40 [do reduce [to set-path! reduce ['o to-word join "extra-" i] i]]]
            [o/v: 7]
            [o/setv 8]
        ] [
            do edit
            loop 3 [got: do b]
            append seen got
        ]
        append seen o/extra-40
    ] [4 6 8 10 10 14 16 40]

    "an unbound block run at the top and where a local of the same name is an operator, in turn" [
        x: 5
        data: [1 x 2]
        in-frame: func [/local x] [x: :add reduce data]
        out: copy []
        loop 2 [append/only out reduce data append/only out in-frame]
        repeat i 4 [use [x] [x: either odd? i [:subtract] [i] append/only out reduce data]]
        out
    ] [[1 5 2] [3] [1 5 2] [3] [-1] [1 2 2] [-1] [1 4 2]]

    "methods made in a loop from one body share it, bound to the newest object; made from a prototype, each keeps its own" [
        seen: copy []
        objs: copy []
        repeat i 3 [ob: make object! [v: i m: does [v * 10]] append seen ob/m append objs ob]
        foreach ob objs [append seen ob/m]
        objs: copy []
        base: make object! [v: 0 m: does [v * 10]]
        repeat i 3 [ob: make base [v: i] append seen ob/m append objs ob]
        foreach ob objs [append seen ob/m]
        seen
    ] [10 20 30 30 30 30 10 20 30 10 20 30]

    "operators rebound while the loop using them runs: an integer operation, then a comparison" [
        old-times: :* old-equal: :=
        r: copy []
        repeat i 6 [
            if i = 3 [set '* :subtract]
            if i = 5 [set '= :not-equal?]
            append/only r reduce [6 * 2 i = 5]
        ]
        set '* :old-times set '= :old-equal
        r
    ] [[12 #[false]] [12 #[false]] [4 #[false]] [4 #[false]] [4 #[false]] [4 #[true]]]

    "a frame entered again by recursion: locals read after the inner calls are this call's" [
        fib: func [n /local a b] [if n < 2 [return n] a: fib n - 1 b: fib n - 2 a + b]
        reduce [fib 1 fib 2 fib 10 fib 15]
    ] [1 1 55 610]

    "set-paths after their object is replaced write the new object" [
        a: make proto [] b: make proto []
        o: a
        loop 3 [o/v: o/v + 1]
        o: b
        loop 2 [o/v: o/v + 10]
        cfg: make object! [inner: a]
        loop 2 [cfg/inner/w: cfg/inner/w + 1]
        cfg/inner: b
        loop 2 [cfg/inner/w: cfg/inner/w + 5]
        reduce [a/v b/v a/w b/w]
    ] [3 20 2 10]

    "a field added to one of two objects that share their names" [
        c: make proto [] d: make proto []
        pair: reduce [c d]
        seen: copy []
        loop 2 [foreach ob pair [append seen any [attempt [ob/z] 'no-field]]]
        c/z: 5
        loop 2 [foreach ob pair [append seen any [attempt [ob/z] 'no-field]]]
        seen
    ] [no-field no-field no-field no-field 5 no-field 5 no-field]
]

foreach [label code expected] cases [
    got: do code
    print [label either equal? got expected ["ok"] [mold got]]
]
; expect: a function redefined by a deeper call of itself: the outer calls finish the old body ok
; expect: a function that changes its own arity: the rest of the block is read by the new one ok
; expect: an outer word set from inside a function while the scope holding it grows ok
; expect: a block bound to an object, the field changed through other paths and the object grown ok
; expect: an unbound block run at the top and where a local of the same name is an operator, in turn ok
; expect: methods made in a loop from one body share it, bound to the newest object; made from a prototype, each keeps its own ok
; expect: operators rebound while the loop using them runs: an integer operation, then a comparison ok
; expect: a frame entered again by recursion: locals read after the inner calls are this call's ok
; expect: set-paths after their object is replaced write the new object ok
; expect: a field added to one of two objects that share their names ok
