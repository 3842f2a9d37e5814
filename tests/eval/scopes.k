; Words and scopes: where get, set, unset, value?, use and unbind look and write.

; lookups ignore case; interning does not, so both spellings reach one entry
Print "upper"                       ; expect: upper
case-word: 1
CASE-WORD: 2
print case-word                     ; expect: 2

; set with blocks: position by position, as far as both go; other shapes set nothing
a: b: c: 0
print mold set [a b c] [1 2]        ; expect: [1 2]
print [a b c]                       ; expect: 1 2 0
print set [a] 5                     ; expect: 5
print a                             ; expect: 1
set [a 7 c] [4 5 6]
print [a b c]                       ; expect: 4 2 6

; a new word lands in the root scope, even from inside a function, unless
; the word is bound somewhere else
f: func [/local loc] [set 'from-set 1 from-setword: 2 set 'loc 3 loc]
print f                             ; expect: 3
print [from-set from-setword value? 'loc]   ; expect: 1 2 false
; (set and get take their word literally: a word held in another word is
; passed as a get-word)
o: make object! [v: 1]
w: in o 'v
set :w 9
print [o/v get :w]                  ; expect: 9 9

; get and value? of words without a value, and of things that are not words
print mold get 'no-such-word-here   ; expect: none
print mold get 5                    ; expect: none
print value? 5                      ; expect: false
; unset keeps the entry but empties it; unset of a word with no entry does nothing
gone: 1
print mold unset 'gone              ; expect: unset
print [value? 'gone mold get 'gone] ; expect: false unset
unset 'never-set-anywhere
print value? 'never-set-anywhere    ; expect: false

; use: a scope of its own for the listed words (other items ignored), found
; through the current scope, gone afterwards
t: "global"
print use [t 1 "doc" u] [t: 5 u: 6 t + u]   ; expect: 11
print [t value? 'u]                 ; expect: global false
print use [] [t]                    ; expect: global
; the body is not bound to the use scope: a block it evaluates finds the
; words through the current scope all the same
print use [t] [t: "inner" do [t]]   ; expect: inner

; unbind changes nothing: the word it returns is still bound
u: unbind w
print get :u                        ; expect: 9
print mold unbind [a b]             ; expect: [a b]
