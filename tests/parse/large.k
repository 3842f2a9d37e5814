; parse of a megabyte of text: counting words and matching to/thru over the
; whole input.

text: make string! 1100000
loop 100000 [append text "alpha beta "]
print length? text
; expect: 1100000

words: 0
letters: charset ["abcdefghijklmnopqrstuvwxyz"]
print parse/all text [some [some letters (words: words + 1) | skip]]
; expect: true
print words
; expect: 200000

print parse text [some ["alpha" "beta"]]
; expect: true
print parse/all text [thru "zeta" to end]
; expect: false
print parse/all text [to end]
; expect: true
pieces: parse/all text " "
print length? pieces
; expect: 200001
found: 0
parse/all text [any [thru "beta" (found: found + 1)]]
print found
; expect: 100000
