; run: --do "print 1 quit 3 print 2"
; expect: 1
