; run: no-such-file.k
; expect-stderr: ** Script error: cannot-open no-such-file.k 
; expect-status: 1
