; in and bind.

o: make object! [a: 1 b: 2]
a: 10 b: 20 c: 30 zz: 99

w: in o 'a
probe get :w                    ; expect: 1
w: in o 'zz
probe get :w                    ; expect: 99
probe in o "a"                  ; expect: none
probe in 5 'a                   ; expect: none
probe in o first [a:]           ; expect: none

; every word is bound, even one the object lacks; the block itself is changed
blk: [a b c]
r: bind blk o
probe same? r blk               ; expect: true
probe reduce blk                ; expect: [1 2 30]
blk2: [a]
bind/copy blk2 o
probe reduce blk2               ; expect: [1]

; nested blocks, parens and paths are bound; lit-words and refinements are not
blk3: [[a (b)] 'a]
bind blk3 o
probe reduce first blk3         ; expect: [1 2]
w: second blk3
probe get :w                    ; expect: 10

; a word target binds to the word's scope; a single word is never bound
probe reduce bind [a] in o 'b   ; expect: [1]
probe reduce bind [a] 'zz       ; expect: [10]
w: bind 'a o
probe get :w                    ; expect: 10
; a word without a binding gives no target, so nothing is re-bound
ob: make object! [a: 1 blk: [a]]
bind ob/blk to word! "unbound-word"
probe reduce ob/blk             ; expect: [1]

; binding an object reaches its blocks, function bodies and inner objects,
; and stops at cycles such as self
o2: make object! [k: [a] f: func [] [b] inner: make object! [m: [a]]]
r: bind o2 o
probe same? r o2                ; expect: true
probe reduce o2/k               ; expect: [1]
probe o2/f                      ; expect: 2
probe reduce o2/inner/m         ; expect: [1]

; a long chain of nested objects is walked without exhausting the stack
deepest: make object! [k: [a]]
chain: deepest
loop 300000 [chain: make object! [inner: chain]]
r: bind chain o
probe same? r chain             ; expect: true
probe reduce deepest/k          ; expect: [1]
