; Date arithmetic: days, differences, and times of day that carry over
; midnight in either direction.
fails: func [code /local e] [e: disarm try code print [e/id e/arg1 e/arg2]]

probe 1-Jan-2000 + 31               ; expect: 1-Feb-2000
probe 1-Jan-2000 - 1                ; expect: 31-Dec-1999
probe 5 + 1-Jan-2000                ; expect: 6-Jan-2000
probe 28-Feb-2000 + 1               ; expect: 29-Feb-2000
probe 1-Mar-2000 - 1-Feb-2000       ; expect: 29
probe 1-Jan-2000 - 1-Mar-2000       ; expect: -60
probe 1-Jan-2000/10:00 - 1-Jan-2000/23:00   ; expect: 0
probe 1-Jan-2000/10:30+8:00 + 1     ; expect: 2-Jan-2000/10:30+8:00
probe 1-Jan-2000/23:00 + 2:00       ; expect: 2-Jan-2000/1:00
probe 2:00 + 1-Jan-2000/23:00       ; expect: 2-Jan-2000/1:00
probe 1-Jan-2000/1:00 - 2:00        ; expect: 31-Dec-1999/23:00
probe 1-Jan-2000/1:00 - 1:00        ; expect: 1-Jan-2000/0:00
probe 1-Jan-2000/1:00 - 25:00       ; expect: 31-Dec-1999/0:00
probe 1-Jan-2000/1:00 - 25:00:01    ; expect: 30-Dec-1999/23:59:59
probe 1-Jan-2000/1:00 + 72:00       ; expect: 4-Jan-2000/1:00
probe 1-Jan-2000/10:30+8:00 + 0:45  ; expect: 1-Jan-2000/11:15+8:00
fails [1-Jan-2000 + 2:00]           ; expect: cannot-use add date!
fails [1-Jan-2000 - 2:00]           ; expect: cannot-use subtract date!
fails [2:00 + 1-Jan-2000]           ; expect: cannot-use add date!
fails [1-Jan-2000 * 2]              ; expect: cannot-use multiply integer!
fails [1-Jan-2000 + 1.5]            ; expect: cannot-use add decimal!
fails [1-Jan-2000 + 1-Jan-2000]     ; expect: cannot-use add date!
; dates whose day count is past what seconds fit in 64 bits still compare exactly
far: 1-Jan-2000 + 400000000000000
farther: 1-Jan-2000 + 400000000000001
print [far < farther far = farther farther > far]   ; expect: true false true
print length? unique reduce [far far farther]        ; expect: 2
print (1-Jan-2000 - 400000000000000) < far           ; expect: true
