KELVO [title: "String building, character by character"]

; Appends one character at a time to a growing string, then checks it
; by counting one of the characters.
letters: "abcdefghijklmnopqrstuvwxyz"
s: copy ""
repeat i 1000000 [
    append s pick letters i * 7 // 26 + 1
]
count: 0
foreach c s [if c = #"q" [count: count + 1]]
print ["strbuild" length? s count copy/part skip s 500000 8]
