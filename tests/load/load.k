; load of text, binaries, blocks and files.

; one value comes back alone; none or several come back as a loaded block,
; which molds with a line break before its closing bracket
foreach text ["42" "[a b]" "1 2 3" "" "next-word"] [
    print mold load text
]
; expect: 42
; expect: [a b]
; expect: [1 2 3
; expect: ]
; expect: [
; expect: ]
; expect: next-word
print mold load next "a b"
; expect: b

; a header is the word KELVO in any case followed by a block, and is dropped
foreach text [
    "KELVO [title: {x}] print 1"
    "kelvo [] 5"
    "Kelvo [] []"
    "KELVO 5"
    "KELVO: [] 5"
    "'KELVO [] 5"
    "KELVO"
] [
    r: load text
    print [mold text "->" mold/only reduce [type? r either block? r [length? r] [r]]]
]
; expect: "KELVO [title: {x}] print 1" -> block! 2
; expect: "kelvo [] 5" -> integer! 5
; expect: "Kelvo [] []" -> block! 0
; expect: "KELVO 5" -> block! 2
; expect: "KELVO: [] 5" -> block! 3
; expect: "'KELVO [] 5" -> block! 3
; expect: "KELVO" -> word! KELVO

; binaries load from their head, whatever their position
print mold load next to-binary "1 2"
; expect: [1 2
; expect: ]
print mold load #{37}
; expect: 7
; text ends at the first zero byte
print mold load #{31203200332034}
; expect: [1 2
; expect: ]

; blocks and other values come back unchanged
b: [1 2]
print same? b load b
; expect: true
print load 5
; expect: 5

; files: script text, directories, and missing files
dir: %load-tmp/
make-dir dir
write (append copy dir %one.k) "x: 10"
write (append copy dir %word.k) "x"
write (append copy dir %head.k) "KELVO [title: {t}] 1 2"
write (append copy dir %shebang.k) "#!/usr/bin/env kelvo-view^/KELVO [] 3"
print mold load (append copy dir %one.k)
; expect: [x: 10
; expect: ]
print mold load (append copy dir %word.k)
; expect: x
print mold load (append copy dir %head.k)
; expect: [1 2
; expect: ]
print mold load (append copy dir %shebang.k)
; expect: 3
print mold sort load dir
; expect: [%head.k %one.k %shebang.k %word.k]
e: disarm try [load %load-tmp]
print [e/id e/arg1 = to-string clean-path %load-tmp]
; expect: cannot-open true
e: disarm try [load %load-tmp/missing.r]
print [e/id e/arg1]
; expect: cannot-open ./load-tmp/missing.r

; a shared library that cannot be found raises cannot-open
e: disarm try [load/library "no-such-library-here"]
print [e/id e/arg1]
; expect: cannot-open no-such-library-here

foreach name [%one.k %word.k %head.k %shebang.k] [delete (append copy dir name)]
delete dir
print exists? dir
; expect: false
