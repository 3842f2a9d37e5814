; A negative K2_LOOP_LIMIT lets no loop run a single pass.
; env: K2_LOOP_LIMIT=-1
n: 0
print mold reduce [
  loop 5 [n: n + 1]
  repeat i 5 [n: n + 1]
  while [true] [n: n + 1]
  until [n: n + 1 true]
  forever [n: n + 1]
  for i 1 5 1 [n: n + 1]
  foreach x [1 2] [n: n + 1]
  (s: [1 2] forall s [n: n + 1])
]                                            ; expect: [none none none none none none none none]
print n                                      ; expect: 0
