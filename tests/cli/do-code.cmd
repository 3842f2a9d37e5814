; run: --do "print 1 + 1" -v
; expect: 2
