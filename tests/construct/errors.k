; Conversion errors, caught and uncaught.
e: disarm try [to integer! "abc"]
print [e/id e/arg1]             ; expect: invalid-arg to-integer
e: disarm try [to tuple! [1 2 3 4 5 6 7 8 9 10 11]]
print [e/id e/arg1 e/arg2]      ; expect: out-of-range out-of-range 11
e: disarm try [to date! [1 2]]
print [e/id e/arg1]             ; expect: invalid-arg date
to-integer "  x1"
; expect-stderr: ** Script error: invalid-arg to-integer   x1
; expect-stderr: ** Where: errors.k:8
; expect-status: 1
