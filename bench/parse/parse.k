KELVO [title: "Parse of a 1 MB text"]

; Builds about 1 MB of text, then tokenizes it with parse, counting the
; runs of letters and the runs of digits.
paragraph: "The quick brown fox jumps over 13 lazy dogs, then 42 more; at 7:30 the baker sold 125 loaves and 9 cakes. Rivers run 3000 miles to the sea while 64 birds sing in 2 old trees. Alpha beta gamma delta 1 2 3 epsilon zeta eta theta 456 iota kappa. Numbers like 3.14159 and 2.71828 appear, as do words such as quartz, jigsaw, vexed and whisky. In 1999 a crew of 12 sailed past 8 islands - each one had 100 palms - and wrote 77 letters home. Memory holds 1024 bytes per page, 4096 per block; a disk spins at 7200 turns per minute."
text: make string! 1100000
repeat i 2000 [append text paragraph append text " " append text i append text newline]

letter: charset [a - z A - Z]
digit: charset ["0123456789"]
words: 0
numbers: 0
parse/all text [
    some [some letter (words: words + 1) | some digit (numbers: numbers + 1) | skip]
]
print ["parse" length? text words numbers]
