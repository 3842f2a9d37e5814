; run: -x -s ../fixtures/hello.k
; expect: hello from script
