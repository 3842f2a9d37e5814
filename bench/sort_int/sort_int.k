KELVO [title: "Sorting 200,000 integers"]

; Fills a block with pseudo-random integers from a linear congruential
; generator (the same one in every language), sorts it and prints a few
; of its elements.
seed: 42
numbers: make block! 200000
loop 200000 [
    seed: seed * 1103515245 + 12345 // 2147483648
    append numbers seed
]
sort numbers
print ["sort_int" first numbers pick numbers 1000 pick numbers 100000 last numbers]
