; save writes values as text; do runs text, files, blocks and functions.
dir: %save-do-tmp/
make-dir dir
f: (append copy dir %f.txt)

; each case: the value saved and the exact bytes that reach the file
foreach value reduce [
    "abc"
    next "xabc"
    [1 "a" b]
    next [1 2]
    []
    'x
    3.5
    to-paren [1 2]
] [
    print mold save f :value
    print mold read/binary f
]
; expect: %save-do-tmp/f.txt
; expect: #{616263}
; expect: %save-do-tmp/f.txt
; expect: #{616263}
; expect: %save-do-tmp/f.txt
; expect: #{31202261222062}
; expect: %save-do-tmp/f.txt
; expect: #{32}
; expect: %save-do-tmp/f.txt
; expect: #{}
; expect: %save-do-tmp/f.txt
; expect: #{78}
; expect: %save-do-tmp/f.txt
; expect: #{332E35}
; expect: %save-do-tmp/f.txt
; expect: #{2831203229}

; a file that cannot be created: nothing happens, the target comes back
print mold save (append copy dir %missing/f.txt) "x"
; expect: %save-do-tmp/missing/f.txt
print exists? (append copy dir %missing/f.txt)
; expect: false

; what save writes, load reads back
save f [a [b "c"] 1.5 #"d"]
print mold load f
; expect: [a [b "c"] 1.5 #"d"
; expect: ]

; do of text evaluates it (a header is dropped); empty text is unset
print do "1 + 2"
; expect: 3
print do "KELVO [title: {t}] 1 + 2"
; expect: 3
print unset? do ""
; expect: true
print do next "9 1 + 1"
; expect: 2

; do of a file runs it as script text in the current scope, skipping a #! line
write f "#!/usr/bin/env kelvo-view^/KELVO [] done-word: 'ran  40 + 2"
print do f
; expect: 42
print done-word
; expect: ran
e: disarm try [do (append copy dir %missing.k)]
print [e/id e/arg1]
; expect: cannot-open ./save-do-tmp/missing.k

; blocks, functions and other values
print do [1 + 1]
; expect: 2
print apply :do reduce [does [7]]
; expect: 7
print mold do 'some-word
; expect: some-word
print mold do http://example.com/x
; expect: http://example.com/x
print script? 5
; expect: true

delete f
delete dir
print exists? dir
; expect: false
