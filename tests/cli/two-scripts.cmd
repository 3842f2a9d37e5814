; run: ../fixtures/hello.k missing.k
; expect: hello from script
