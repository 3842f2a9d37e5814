; String-like literals, characters, binaries, issues and their escapes.
show: func [values] [foreach v values [print [type? v mold v]]]

; escapes in quoted and brace strings
show ["a^/b^(tab)c^(41)^(LINE)^(7e)" {a{b}c} {x^}y} "^a^z^@^[^_^~^^" "^(zz)" "^(123456789abcdef)"]
; expect: string "a^/b^-cA^/~"
; expect: string "a{b}c"
; expect: string "x}y"
; expect: string "^A^Z^@^[^_^~^^"
; expect: string "(zz)"
; expect: string "(123456789abcdef)"
print length? "^(null)^(back)^(page)^(esc)^(del)^(space)^(cr)"
; expect: 7
print mold "^(null)^(back)^(page)^(esc)^(del)^(space)^(cr)"
; expect: "^@^H^L^[^~ ^M"

; characters
show [#"a" #"^"" #"^/" #"" #"^(tab)" #"^^"]
; expect: char #"a"
; expect: char #"^""
; expect: char #"^/"
; expect: char #"^@"
; expect: char #"^-"
; expect: char #"^^"

; binaries in hexadecimal and base 64; 16# is no prefix
show [#{0A 0b c} #{} 64#{SGk=} 64#{SGVs bG8=} 16#{FF}]
; expect: binary #{0A0B0C}
; expect: binary #{}
; expect: binary #{4869}
; expect: binary #{48656C6C6F}
; expect: integer 16
; expect: binary #{FF}

; issues, colours and constructions
show [#FF0000 #ff8000 #FF00 #abc-1 # #[none] #[true] #[false] #[abc]]
; expect: tuple 255.0.0
; expect: tuple 255.128.0
; expect: issue #FF00
; expect: issue #abc-1
; expect: issue #
; expect: none none
; expect: logic true
; expect: logic false
; expect: issue #abc
; #[unset] ends the block it is in, like a closing bracket
print mold load "[a #[unset] b] c"
; expect: [[a] b
; expect: ]

; files end at a delimiter and take no quotes
show [%a/b.txt %"x"]
; expect: file %a/b.txt
; expect: file %
; expect: string "x"

; tags need a closing > and a first byte that cannot start an operator
show [<a href="x"> <br/> < <= <> >]
; expect: tag <a href="x">
; expect: tag <br/>
; expect: word <
; expect: word <=
; expect: word <>
; expect: word >
print length? [a < b]
; expect: 3
