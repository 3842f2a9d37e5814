KELVO [title: "Sorting 200,000 strings"]

; Fills a block with the decimal texts of pseudo-random integers from a
; linear congruential generator (the same one in every language), sorts
; the texts and prints a few of them.
seed: 7
texts: make block! 200000
loop 200000 [
    seed: seed * 1103515245 + 12345 // 2147483648
    append texts form seed
]
sort texts
print ["sort_str" first texts pick texts 1000 pick texts 100000 last texts]
