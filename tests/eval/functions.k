; Functions: argument kinds, refinements, locals, shallow binding, apply.
f: func [a b] [a + b]
print f 1 2                      ; expect: 3
f: func ['w] [w]
print mold f x                   ; expect: x
f: func [:w] [w]
print mold f :x                  ; expect: :x
x: 7
f: func ['w] [w]
print mold f :x                  ; expect: 7
f: func [/r v] [either r [v] [0]]
print f                          ; expect: 0
print f/r 5                      ; expect: 5
print f /r 5                     ; expect: 5
f: func [a /local x] [x]
print mold f 1                   ; expect: none
f: func [a [integer!] "doc" b] [b]
print f 1 2                      ; expect: 2
fact: func [n] [either n = 1 [1] [n * fact n - 1]]
print fact 5                     ; expect: 120
make-adder: func [n] [func [x] [x + n]]
add5: make-adder 5
print mold attempt [add5 1]      ; expect: none
print apply :add [1 2]           ; expect: 3
print do :add 1 2                ; expect: 3
infix "plus" 'add
print 1 plus 2                   ; expect: 3
print op? :add                   ; expect: true
g: func [][1]
h: :g
print mold :h                    ; expect: func [][1]
foo: native [x]
e: disarm try [foo 1]
print [e/id e/arg1 e/arg2]             ; expect: native-not-implemented native-not-implemented foo
r: func [] [loop 3 [return 7] 1]
print r                          ; expect: 7
e: func [] [exit 1]
print mold e                     ; expect: none
