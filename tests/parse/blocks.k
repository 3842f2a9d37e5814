; parse on block! input: datatypes, words, literals, set, copy and into.

check: func [label result] [print [label result]]

check "types" parse [a 1 "s"] [word! integer! string!]
; expect: types true
check "types fail" parse [a 1] [word! string!]
; expect: types fail false
check "any-type" parse [1 "x" [b]] [3 any-type!]
; expect: any-type true
check "end type" parse [x] [end!]
; expect: end type true
check "lit-word" parse [a] ['a]
; expect: lit-word true
check "unset word" parse [a] [a]
; expect: unset word true
check "word case" parse [Foo] ['foo]
; expect: word case true
check "set-word input" parse [foo:] ['foo]
; expect: set-word input true
check "word fail" parse [b] ['a]
; expect: word fail false
check "strings" parse ["Abc"] ["abc"]
; expect: strings true
check "strings case" parse/case ["Abc"] ["abc"]
; expect: strings case false
check "chars" parse [#"A"] [#"a"]
; expect: chars true
check "other literals" parse [1.5 $2 3x4 %f] [1.5 $2 3x4 %f]
; expect: other literals true
check "no white skip" parse [" "] [end]
; expect: no white skip false
check "skip" parse [1 2 3] [3 skip]
; expect: skip true
check "some" parse [1 2 3 x] [some integer! word!]
; expect: some true
val: 'x
check "word value" parse [x] [val]
; expect: word value true
kind: integer!
check "datatype word" parse [7] [kind]
; expect: datatype word true
check "datatype value" parse [7] reduce [integer!]
; expect: datatype value true

; set: the value where the match began
parse [1 2] [set x integer! integer!]
print x
; expect: 1
; a match that consumed nothing still takes the value at its start
parse [a b c] [set y 2 word! set z opt integer! word!]
print [y mold z]
; expect: a c
parse [a] [word! set z opt integer!]
print mold z
; expect: none

; copy on blocks gives a new block
parse [1 2 x] [copy nums some integer! word!]
print mold nums
; expect: [1 2]

; into: string, block and paren values, matched to their tail
check "into" parse [1 [2 3]] [integer! into [some integer!]]
; expect: into true
check "into partial" parse [[2 3]] [into [integer!]]
; expect: into partial false
check "into string" parse ["a b" x] [into ["a" "b"] word!]
; expect: into string true
check "into paren" parse [(1 2)] [into [2 integer!]]
; expect: into paren true
check "into scalar" parse [1] [into [integer!]]
; expect: into scalar false
inner: [some word!]
check "into word" parse [[a b]] [into inner]
; expect: into word true
check "into case" parse/case [["A"]] [into ["a"]]
; expect: into case false

; marks on block input
parse [a b c] [skip m: to end]
print mold m
; expect: [b c]

; a word holding a block is a sub-rule, and may recurse
digits: [integer! digits | integer!]
check "recursive rule" parse [1 2 3 4] [digits]
; expect: recursive rule true

; to, thru, not, and and repetitions of literals on block input
foreach rules [
    [to integer! 2 skip word!]
    [thru 'c end]
    [to ["x" | integer!] skip "x" 'c]
    [thru "X" 'c]
    [not integer! and word! 2 word! 3 skip]
    [to 'z to end]
    [some 'a]
    [2 word! some ["x" | integer!] opt 'c]
][print [mold rules parse [a b 1 "x" c] rules]]
; expect: [to integer! 2 skip word!] true
; expect: [thru 'c end] true
; expect: [to ["x" | integer!] skip "x" 'c] true
; expect: [thru "X" 'c] true
; expect: [not integer! and word! 2 word! 3 skip] true
; expect: [to 'z to end] false
; expect: [some 'a] false
; expect: [2 word! some ["x" | integer!] opt 'c] true
letter: #"a"
text: "ab"
print [parse [#"a" #"A" "AB" "ab"] [some letter any text] parse/case [#"a" #"A"] [some letter]]
; expect: true false
