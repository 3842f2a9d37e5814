; An extra module that fails is reported by name and the boot goes on.
; env: K2_EXTRA_MODULE=../fixtures/failing-module.k
; expect-stderr: ** module ../fixtures/failing-module.k stopped: divide-by-zero  
print value? 'before-failure               ; expect: true
print "console still runs"                 ; expect: console still runs
