; Mold and form of every kind of value.

; strings: quoted when short with no quote and at most two line feeds,
; otherwise braced with line feeds and quotes as they are
print mold "abc"
; expect: "abc"
print mold {say "hi"}
; expect: {say "hi"}
print mold "a^/b^-c^^d^(01)^~"
; expect: "a^/b^-c^^d^A^~"
long: copy ""
loop 51 [append long "x"]
print mold long
; expect: {xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx}
; fifty characters and two line feeds are still short enough to quote
print mold remove long
; expect: "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
print mold "1^/2^/3"
; expect: "1^/2^/3"
print mold "1^/2^/3^/4"
; expect: {1
; expect: 2
; expect: 3
; expect: 4}
; braces are escaped only when they would not read back as they are
print mold {a"^{}
; expect: {a"^{}
print mold {{a} "b"}
; expect: {{a} "b"}
print mold {^}^{ "x"}
; expect: {^}^{ "x"}
print mold {^^ "x"}
; expect: {^^ "x"}
; a zero byte in a braced string is escaped so the text reads back whole
s: mold {a^@ "b"}
print s
; expect: {a^@ "b"}
print (load s) = {a^@ "b"}
; expect: true
print mold next "abc"
; expect: "bc"

; forms of the other text types
foreach v [%a/b.txt http://x.y a@b.c #iss <a b="c"> "s"] [print [mold v form v]]
; expect: %a/b.txt a/b.txt
; expect: http://x.y http://x.y
; expect: a@b.c a@b.c
; expect: #iss iss
; expect: <a b="c"> <a b="c">
; expect: "s" s
print mold to-file "a^/b"
; expect: %a^/b

; scalars
foreach v [none true false 0 -5 1.0 0.1 1e20 1.5e-7 -0.5 #"a" #"^"" #"^/" 1.2.3 1.2.3.4 10x-20] [
    print [mold v form v]
]
; expect: none none
; expect: true true
; expect: false false
; expect: 0 0
; expect: -5 -5
; expect: 1.0 1.0
; expect: 0.1 0.1
; expect: 1e+020 1e+020
; expect: 1.5e-007 1.5e-007
; expect: -0.5 -0.5
; expect: #"a" a
; expect: #"^"" "
; expect: #"^/" 
; expect: 
; expect: 1.2.3 1.2.3
; expect: 1.2.3.4 1.2.3.4
; expect: 10x-20 10x-20
print mold 1 / 3
; expect: 0.333333333333333
print [form 1e308 * 10 form -1e308 * 10 form 9223372036854775807 form -9223372036854775808]
; expect: inf -inf 9223372036854775807 -9223372036854775808
print [form 1e-300 form 1234567890123456.0 form 2.5e-5 mold 123.0]
; expect: 1e-300 1.23456789012346e+015 2.5e-005 123.0

; money, times and dates
foreach v [$1.999 $-1.5 $0 1:30 1:30:05 0:00:00.25 -1:00 1-Jan-2000 1-Jan-2000/10:30+8:00 1-Jan-2000/10:30:05+8:00 5-May-1999/0:00] [
    print mold v
]
; expect: $1.99
; expect: -$1.50
; expect: $0.00
; expect: 1:30
; expect: 1:30:05
; expect: 0:00:00.25
; expect: -1:00
; expect: 1-Jan-2000
; expect: 1-Jan-2000/10:30+8:00
; expect: 1-Jan-2000/10:30:05+8:00
; expect: 5-May-1999/0:00
; a negative time keeps its fraction, whichever sign its nanoseconds carry
foreach v reduce [0:00 - 0:00:00.5 0:00 - 0:00:01.5 to-time -0.5 to-time -90.25] [print mold v]
; expect: -0:00:00.5
; expect: -0:00:01.5
; expect: -0:00:00.5
; expect: -0:01:30.25

; blocks, parens and paths
print mold [a "b" [c] (d)]
; expect: [a "b" [c] (d)]
print form [a "b" [c] (d)]
; expect: a b c (d)
print mold/only [a "b"]
; expect: a "b"
print mold/only "ab"
; expect: "ab"
print mold next [1 2 3]
; expect: [2 3]
print mold load "a b"
; expect: [a b
; expect: ]
foreach v [[a/b:] [a/:b] [:a/b] ['a/b/1]] [print mold first v]
; expect: a/b:
; expect: a/b
; expect: :a/b
; expect: 'a/b/1
b: copy [1]
insert/only b b
print mold b
; expect: [[...] 1]

; datatypes, functions, natives, errors
print [mold integer! form integer! mold block!]
; expect: integer! integer block!
print mold func [a][a]
; expect: func [a][a]
print mold :print
; expect: ?native
print mold try [1 / 0]
; expect: make error! "zero-divide"
print mold try [to-integer "x"]
; expect: make error! "invalid-arg to-integer"
print mold make bitset! "a"
; expect: make bitset! #{
; expect: 0000000000000000000000000200000000000000000000000000000000000000
; expect: }
