; run: --do "print 1 print 1 / 0 print 2"
; expect: 1
; expect-stderr: ** Script error: divide-by-zero  
; expect-stderr: ** Where: --do:1
; expect-status: 1
