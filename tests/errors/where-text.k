; Text evaluated at run time has no lines of its own: an error in it is
; reported at the line of the script that evaluated it.
; expect-stderr-re: \*\* not-defined .*
; expect-stderr: ** Script error: not-defined no-such-word 
; expect-stderr: ** Where: where-text.k:9
; expect-status: 1
x: 1

do "x + no-such-word"
