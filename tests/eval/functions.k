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
; Refinements are filled in the order the call names them, not the order the
; spec declares them; each keeps its own arguments.
f: func [a /x xa /y ya yb /z] [reduce [a x xa y ya yb z]]
print mold f 0                   ; expect: [0 none none none none none none]
print mold f/x 0 1               ; expect: [0 true 1 none none none none]
print mold f/y/x 0 1 2 3         ; expect: [0 true 3 true 1 2 none]
print mold f/x/y 0 1 2 3         ; expect: [0 true 1 true 2 3 none]
print mold f/z/y 0 1 2           ; expect: [0 none none true 1 2 true]
print mold f/y/z/x 0 1 2 3       ; expect: [0 true 3 true 1 2 true]
; a refinement named twice is filled once; one written after the arguments
; joins those of the path; a path call among the arguments hands over its own
print mold f/x/x 0 1             ; expect: [0 true 1 none none none none]
print mold f/x 0 1 /z            ; expect: [0 true 1 none none none true]
print mold f/y 0 (f/x 1 2) 3 /z  ; expect: [0 none none true [1 true 2 none none none none] 3 true]
; refinements written after the arguments: the arguments of those not given are none
g: func [a /r x y /s] [reduce [a r :x :y s]]
print mold g 1 /s               ; expect: [1 none none none true]
print mold g 1 /r 2 3           ; expect: [1 true 2 3 none]
; a refinement the function does not declare (names compare exactly) is passed over
print mold f/q/X 0               ; expect: [0 none none none none none none]
; apply passes the block's values as the slots, unevaluated: the arguments,
; then each refinement's flag followed by its arguments, in spec order
print mold apply :f [0 true 1 none none none true]   ; expect: [0 true 1 none none none true]
print mold apply :f [0 none none true a b]           ; expect: [0 none none true a b none]
print mold apply :round [2.5 none true]              ; expect: 2
