; halt ends the process at once with status 0, as quit does.
foreach x [1 2 3] [print x if x = 2 [try [halt]]]
print "after halt"
; expect: 1
; expect: 2
