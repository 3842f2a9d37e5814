KELVO [title: "Integer loop arithmetic"]

; A counted loop doing integer multiply, remainder, add and subtract.
total: 0
repeat i 3000000 [
    x: i * 7 // 13
    total: total + x - 3
]
print ["loop" total]
