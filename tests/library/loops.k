; for, forever, collect and attempt as a running system has them.

; for over numbers, money, chars, dates and times; the bump's sign chooses
; the direction, a zero bump counts up by one
for i 1 3 1 [prin [i ""]] print ""            ; expect: 1 2 3 
for i 3 1 -1 [prin [i ""]] print ""           ; expect: 3 2 1 
for i 1 2 0.5 [prin [i ""]] print ""          ; expect: 1 1.5 2.0 
for i 1 3 0 [prin [i ""]] print ""            ; expect: 1 2 3 
for m $1 $2 $0.50 [prin [m ""]] print ""      ; expect: $1.00 $1.50 $2.00 
for c #"a" #"e" 2 [prin c] print ""           ; expect: ace
for d 30-Jan-2020 2-Feb-2020 1 [prin [d/day ""]] print ""  ; expect: 30 31 1 2 
for t 0:00 0:02 0:01 [prin [t ""]] print ""   ; expect: 0:00 0:01 0:02 
probe for i 5 1 1 [i]                          ; expect: none

; for over the positions of one series
s: [a b c d]
for p s back tail s 2 [prin [mold p ""]] print ""   ; expect: [a b c d] [c d] 
for p back tail s s -1 [prin [first p ""]] print ""  ; expect: d c b a 

; mismatched bounds are errors
e: disarm try [for i 1 2.0 1 []]
print [e/id e/arg1 e/arg2 mold e/arg3]         ; expect: expect-arg for end [integer!]
e: disarm try [for p [a b] [a b] 1 []]
print [e/id e/arg1]                            ; expect: invalid-arg end

; break, and a return that leaves the function around the loop
probe for i 1 10 1 [if i = 3 [break] i]        ; expect: none
f: func [] [for i 1 10 1 [if i = 3 [return i * 100]] 0]
probe f                                        ; expect: 300
g: func [/local n] [n: 0 forever [n: n + 1 if n = 4 [return n]] -1]
probe g                                        ; expect: 4
n: 0
forever [n: n + 1 if n > 2 [break]]
probe n                                        ; expect: 3

; collect: kept blocks are spliced unless /only; /into inserts where the
; series stands and answers the position after the inserts
probe collect [keep 1 keep [2 3] keep/only [4]]   ; expect: [1 2 3 [4]]
out: [x y]
r: collect/into [keep 1 keep [2 3]] next out
probe out                                      ; expect: [x 1 2 3 y]
probe r                                        ; expect: [y]
probe head collect/into [keep "a" keep [1 2]] copy ">"  ; expect: "a12>"
probe collect [foreach x [1 2 3 4] [if even? x [keep x]]]  ; expect: [2 4]

; attempt: none when the block raises an error or returns one
probe attempt [1 / 0]                          ; expect: none
probe attempt [try [1 / 0]]                    ; expect: none
probe attempt [5]                              ; expect: 5
h: func [] [attempt [return 7] 8]
probe h                                        ; expect: 7
