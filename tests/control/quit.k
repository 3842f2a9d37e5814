; quit ends the process at once with status 0, from inside a loop, a function
; and the catch points (none of them takes it); nothing after it runs.
f: func [n] [loop 3 [print n if n = 2 [quit 5] n: n + 1]]
attempt [try [catch [f 1]]]
print "after quit"
; expect: 1
; expect: 2
