KELVO [title: "Block append, pick and foreach"]

; Fills a block with append, reads it back by index with pick, then
; walks it with foreach.
n: 500000
b: copy []
repeat i n [append b i * 31 // 1000]
picked: 0
repeat i n [picked: picked + pick b i]
walked: 0
foreach x b [walked: walked + x]
print ["block" length? b picked walked]
