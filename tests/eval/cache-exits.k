; Leaving code from deep inside, over and over: break, return, exit, throw and
; errors, each taken many times by the same code, which must stop where the
; exit says and start over cleanly on the next run. A case prints its label
; and "ok", or what it got.

cases: [
    "break out of the inner of two loops in a function" [
        count-below: func [n /local r] [r: 0 repeat i 5 [repeat j 5 [if j > n [break] r: r + 1]] r]
        collect [repeat n 6 [keep count-below n - 1]]
    ] [0 5 10 15 20 25]

    "return from two loops deep, through a block done inside them" [
        find-pair: func [target] [repeat i 9 [repeat j 9 [do [if i * j = target [return reduce [i j]]]]] 'none-found]
        collect [foreach t [6 7 12 81 100] [keep/only find-pair t]]
    ] [[1 6] [1 7] [2 6] [9 9] none-found]

    "exit from inside a loop: nothing after it runs, the call gives none" [
        log: copy []
        ex: func [n] [foreach x [1 2 3] [if x = n [exit] append log x] append log 'end 'done]
        loop 2 [ex 2 append log ex 4]
        append log ex 1
    ] [1 1 2 3 end done 1 1 2 3 end done #[none]]

    "throw from three calls deep, caught in a loop" [
        thrower: func [n] [loop 2 [if n > 3 [throw n * 10]] n]
        middle: func [n] [foreach k [1] [thrower n]]
        top: func [n] [middle n]
        collect [repeat i 6 [keep catch [top i]]]
    ] [1 2 3 40 50 60]

    "named and unnamed throws, each to its own catch" [
        collect [repeat i 4 [keep catch/name [catch [if odd? i [throw/name i 'outer] throw i * 100]] 'outer]]
    ] [1 200 3 400]

    "errors at different points of one block: each run starts it over" [
        t: 0 errors: 0
        body: [t: t + 1 if odd? i [1 / 0] t: t + 10 if i // 4 = 0 [to-integer "zz"] t: t + 100]
        repeat i 8 [if error? try body [errors: errors + 1]]
        reduce [t errors]
    ] [248 6]

    "an error caught in the middle of an expression: the expression goes on" [
        collect [repeat i 4 [keep 1 + (any [attempt [12 / (i - 2)] 100]) * 2]]
    ] [-22 202 26 14]

    "errors leaving calls with refinements handed by a path, and plain calls after them" [
        f: func [a /r b] [either r [reduce [a b]] [a]]
        collect [
            repeat i 3 [
                keep/only any [attempt [f/r 12 / (i - 2) 7] 'error]
                keep f 5
                keep/only any [attempt [f/r 1 12 / (i - 2)] 'error]
            ]
        ]
    ] [[-12 7] 5 [1 -12] error 5 error [12 7] 5 [1 12]]

    "a function's locals after the calls it made failed" [
        inner: func [n /local mine] [mine: n if n > 2 [1 / 0] mine]
        outer: func [n /local mine] [mine: n * 100 attempt [inner n] mine]
        collect [repeat i 4 [keep outer i]]
    ] [100 200 300 400]
]

foreach [label code expected] cases [
    got: do code
    print [label either equal? got expected ["ok"] [mold got]]
]
; expect: break out of the inner of two loops in a function ok
; expect: return from two loops deep, through a block done inside them ok
; expect: exit from inside a loop: nothing after it runs, the call gives none ok
; expect: throw from three calls deep, caught in a loop ok
; expect: named and unnamed throws, each to its own catch ok
; expect: errors at different points of one block: each run starts it over ok
; expect: an error caught in the middle of an expression: the expression goes on ok
; expect: errors leaving calls with refinements handed by a path, and plain calls after them ok
; expect: a function's locals after the calls it made failed ok

; Recursion without end, through each way code calls code, raises the
; stack-overflow error every time, which try catches; the interpreter works
; normally afterwards.
recursions: [
    "a function"                [deep: func [n] [deep n + 1] deep 1]
    "do of a block"             [b: [do b] do b]
    "a paren in a function"     [p: func [] [(p)] p]
    "a method through a path"   [o: make object! [m: does [o/m]] o/m]
    "an argument"               [d: func [n] [1 + d n] d 1]
    "an infix operand"          [i: func [] [1 + i] i]
    "a loop body"               [l: func [] [loop 1 [l]] l]
    "reduce"                    [r: func [] [reduce [r]] r]
    "catch"                     [c: func [] [catch [c]] c]
    "apply"                     [a: func [] [apply :a []] a]
]
foreach [label code] recursions [
    ids: collect [loop 2 [e: disarm try code keep e/id]]
    print [label either equal? ids [stack-overflow stack-overflow] ["ok"] [mold ids]]
]
; expect: a function ok
; expect: do of a block ok
; expect: a paren in a function ok
; expect: a method through a path ok
; expect: an argument ok
; expect: an infix operand ok
; expect: a loop body ok
; expect: reduce ok
; expect: catch ok
; expect: apply ok

count: func [n] [either n = 0 [0] [1 + count n - 1]]
print error? try [count 100000000]             ; expect: true
print count 1000                                ; expect: 1000
