; Binding walks shared and cyclic block structures once per block.
a: copy [x]
b: copy [x]
loop 2 [insert/only tail a b insert/only tail b a]
loop 40 [a: reduce [a a]]
o: make object! [x: 1]
bind a o
print "bound"                                ; expect: bound
f: func [x] [a x]
print f 5                                    ; expect: 5
deep: copy []
loop 5000 [deep: reduce [deep]]
g: func [y] [deep y]
print g 7                                    ; expect: 7
