; try / disarm, attempt, catch / throw, and exits.
e: disarm try [1 / 0]
print [e/code e/type e/id mold e/arg1 mold e/near]   ; expect: 400 math zero-divide none [1 / 0]
e: disarm try [undefined-word]
; expect-stderr: ** not-defined 'undefined-word' idx=1 len=1 root?=0 near: undefined-word
print [e/code e/id e/arg1 e/arg2]                  ; expect: 300 no-value not-defined undefined-word
print mold attempt [1 / 0]                         ; expect: none
print attempt [5]                                  ; expect: 5
print catch [throw 3 4]                            ; expect: 3
print catch [4]                                    ; expect: 4
e: disarm try [throw 1]
print [e/code e/type e/id e/arg1]                  ; expect: 800 user no-catch no-catch
print disarm 5                                     ; expect: 5
print error? try [1 / 0]                           ; expect: true
print catch [try [throw 9] 10]                     ; expect: 9
print mold loop 3 [break]                          ; expect: none
deep: func [n] [deep n + 1]
e: disarm try [deep 1]
print e/arg1                                       ; expect: stack-overflow
print "still running"                              ; expect: still running
