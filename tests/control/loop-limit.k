; K2_LOOP_LIMIT caps every loop quietly.
; env: K2_LOOP_LIMIT=3
n: 0
forever [n: n + 1]
print n                                     ; expect: 3
n: 0
loop 100 [n: n + 1]
print n                                     ; expect: 3
n: 0
for i 1 10 1 [n: n + 1]
print n                                     ; expect: 3
