; Running out of memory ends the process with a clear message and status 1.
; limit-as-mb: 400
; expect-stderr: ** out of memory
; expect-status: 1
s: copy "abcdefgh"
loop 40 [append s s]
print "not reached"
