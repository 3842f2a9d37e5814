; run hands its text to the desktop's opener as one argument, without a shell
; and without waiting. tests/fixtures/bin/xdg-open stands in for the opener.
; unordered-output
set-env "PATH" "/nonexistent-dir"
; no opener on the path: nothing happens
print none? run %document.txt
; expect: true
print none? run none
; expect: true
set-env "PATH" "../fixtures/bin"
print "before"
run {a b; touch pwned $(touch pwned) `x` "q"
next line}
; expect: before
; expect: xdg-open got [a b; touch pwned $(touch pwned) `x` "q"
; expect: next line]
; a name beginning with "-" reaches the opener as a document, not an option
run "--help"
; expect: xdg-open got [./--help]
