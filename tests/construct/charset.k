; Bitsets: charset blocks, make bitset!, to bitset! and complement.

probe charset [#"a" #"b"]
; expect: make bitset! #{
; expect: 0000000000000000000000000600000000000000000000000000000000000000
; expect: }
probe charset [a - c]
; expect: make bitset! #{
; expect: 0000000000000000000000000E00000000000000000000000000000000000000
; expect: }
; char ends of a range set only their own bits; a reversed range sets nothing
probe charset [#"a" - #"c" z - x]
; expect: make bitset! #{
; expect: 0000000000000000000000000A00000000000000000000000000000000000000
; expect: }
probe charset ["xy" #"z" #{41} 99 a -]
; expect: make bitset! #{
; expect: 0000000000000000020000000000000700000000000000000000000000000000
; expect: }
probe charset [#{00FF}]
; expect: make bitset! #{
; expect: 0100000000000000000000000000000000000000000000000000000000000080
; expect: }
; to bitset! reads only blocks; make bitset! also reads text
probe to bitset! "abc"
; expect: make bitset! #{
; expect: 0000000000000000000000000000000000000000000000000000000000000000
; expect: }
probe make bitset! "abc"
; expect: make bitset! #{
; expect: 0000000000000000000000000E00000000000000000000000000000000000000
; expect: }
; bitsets merge into a new one; to bitset! of a bitset is the same value
ab: charset [#"a"]
probe charset reduce [ab #"b"]
; expect: make bitset! #{
; expect: 0000000000000000000000000600000000000000000000000000000000000000
; expect: }
probe ab
; expect: make bitset! #{
; expect: 0000000000000000000000000200000000000000000000000000000000000000
; expect: }
probe complement charset []
; expect: make bitset! #{
; expect: FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
; expect: }

probe complement 0              ; expect: -1
probe complement 5              ; expect: -6
probe complement true           ; expect: false
probe complement "x"            ; expect: "x"
