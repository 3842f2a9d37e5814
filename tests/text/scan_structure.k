; Brackets, comments and text ends, read through load.

; a stray ] ends the text; a stray } is a none
print mold load "a ] b"
; expect: a
print mold load "x } y"
; expect: [x none y
; expect: ]
; a wrong closer ends the block; the right one after it is consumed too
print mold load "[a ) b] c"
; expect: [[a] b
; expect: ]
print mold load "[a )] c"
; expect: [[a] c
; expect: ]
; unclosed blocks, parens and strings close at the end of the text
print mold load "[a (b"
; expect: [a (b)]
print mold load {"abc}
; expect: "abc"
print mold load "{a{b}"
; expect: "a{b}"
print mold load "#{0A"
; expect: #{0A}
; comments run to the line end; control bytes other than tab, cr and lf are
; part of the tokens they touch
print mold load "a ; note [ ^/ b ;tail"
; expect: [a b
; expect: ]
print length? load "a^-b^Mc^/d"
; expect: 4
print [type? load "a^Lb" length? form load "a^Lb"]
; expect: word 3
; the text ends at its first zero byte
print mold load "a b^@c d"
; expect: [a b
; expect: ]
; nesting far deeper than any script holds is refused, without exhausting the stack
text: copy ""
loop 100000 [append text "["]
e: disarm try [load text]
print [e/type e/id]
; expect: syntax invalid
