; An extra module that fails is reported by name and place, and the boot goes on.
; env: K2_EXTRA_MODULE=../fixtures/failing-module.k
; expect-stderr: ** module ../fixtures/failing-module.k stopped: divide-by-zero  
; expect-stderr: ** Where: ../fixtures/failing-module.k:3
print value? 'before-failure               ; expect: true
print "console still runs"                 ; expect: console still runs
