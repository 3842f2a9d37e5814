; Words, refinements, paths, urls and emails.
show: func [values] [foreach v values [print [type? v mold v]]]

show [a 'a 'a: :a :a: a: ' : :: / // /1 /a /_x 'x/y/z ':]
; expect: word a
; expect: lit-word 'a
; expect: set-word a:
; expect: get-word :a
; expect: set-word a:
; expect: set-word a:
; expect: word '
; expect: word :
; expect: set-word ::
; expect: word /
; expect: word //
; expect: word /1
; expect: refinement /a
; expect: refinement /_x
; expect: lit-path 'x/y/z
; expect: set-word :

show [a/b: :a/b 'a/b /a/b a//b a/ a/b/]
; expect: set-path a/b:
; expect: get-path :a/b
; expect: lit-path 'a/b
; expect: refinement /a/b
; expect: path a/b
; expect: path a
; expect: path a/b

; urls and emails start with a letter; a leading digit splits off
show [http://x.com/a?b=1 ftp://h mailto:a@b a@b.c 1a@b.c]
; expect: url http://x.com/a?b=1
; expect: url ftp://h
; expect: email mailto:a@b
; expect: email a@b.c
; expect: integer 1
; expect: email a@b.c

; names are cut at 510 bytes, the whole token is still consumed
text: copy ""
loop 600 [append text "a"]
long: load text
print [type? long length? mold long]
; expect: word 510
long: load append text " next"
print [length? long mold second long]
; expect: 2 next

; words compare ignoring case but keep their spelling
print mold first [Print]
; expect: Print
print (first [ABC]) = first [abc]
; expect: true

; long tokens: a file ends after 510 bytes, an issue after 60, a construction
; after 30, and the rest is read as further values; a token of more than 499
; bytes is never a url or an email
rep: func [n] [s: copy "" loop n [append s "b"] s]
foreach [prefix n] ["%" 515 "#" 65 "#[" 35 "http://" 493 "http://" 492 "a@" 498 "a@" 497] [
    v: load rejoin [prefix rep n]
    print either block? v [
        [length? v type? first v length? form first v type? second v length? form second v]
    ] [[type? v length? form v]]
]
; expect: 2 file 510 word 5
; expect: 2 issue 60 word 5
; expect: 2 issue 30 word 5
; expect: path 499
; expect: url 499
; expect: word 500
; expect: email 499
