; The infix loop computes integer arithmetic and comparisons itself. Each
; operator, written infix, must give what its native gives when called by
; name (which goes through the native), for every pair of the table:
; wrap-around at the ends of the integer range, negative operands, zero.
; Operators on anything but two integers still go to the native.

min-int: -9223372036854775807 - 1
max-int: 9223372036854775807
numbers: reduce [0 1 -1 7 -13 max-int min-int 1000000007]
ops: [
    + add  - subtract  * multiply  // remainder
    < lesser?  > greater?  <= lesser-or-equal?  >= greater-or-equal?
    = equal?  <> not-equal?
]
bad: 0
foreach [op name] ops [
    foreach a numbers [
        foreach b numbers [
            if not all [op = '// b = 0] [
                infix: do reduce [a op b]
                prefix: do reduce [name a b]
                if not equal? infix prefix [
                    bad: bad + 1
                    print [a op b "gave" mold infix "but" name "gives" mold prefix]
                ]
            ]
        ]
    ]
]
print ["mismatches:" bad]

; A remainder by zero is the native's error; other types are the native's.
print error? try [5 // 0]
print [7 // -1  min-int // -1  7 + 0.5  #"a" = #"a"  1 = 1.0  "a" < "b"]
; expect: mismatches: 0
; expect: true
; expect: 0 0 7.5 true true true
