KELVO [title: "Draw"]

; 10,000 anti-aliased shapes (outlined 5-point polygons and filled circles)
; and 100,000 aliased lines on a 512x512 image, positions and colours from
; a linear congruential generator.
seed: 42
rand: func [n] [seed: seed * 1103515245 + 12345 // 2147483648 seed // n]
colour: does [to tuple! reduce [rand 256 rand 256 rand 256]]

commands: make block! 600000  ; room for all 565,004 values: no regrowth midway
append commands [pen 0.0.0]
loop 5000 [
    x: rand 452 y: rand 452
    append commands reduce ['fill-pen colour 'polygon]
    loop 5 [append commands as-pair x + rand 60 y + rand 60]
    append commands reduce ['fill-pen colour 'circle as-pair rand 512 rand 512 4 + rand 27]
]
append commands [anti-alias off]
loop 100000 [
    append commands reduce ['pen colour 'line as-pair rand 512 rand 512 as-pair rand 512 rand 512]
]
img: draw 512x512 commands
print ["draw" img/size 10000 100000]
