KELVO [title: "A function made again and again"]

; A small function made from the same spec and body on every pass, then called.
total: 0
repeat i 200000 [
    f: func [x] [x + 1]
    total: total + f i
]
print ["remake" total]
