KELVO [Title: "Calculator"]
; The calculator: 7 + 8 =, then * 2 = on the result, then / 0 =.
; display: xvfb
; driver: calc.sh
do %../../examples/calc.k
; expect: = 15
; expect: = 30
; expect: = Error
