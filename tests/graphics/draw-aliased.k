; The draw dialect's aliased paths, state and bitmap text: exact pixels.

; pixel (x, y), counted from 0
px: func [img x y] [pick img y * img/size/x + x + 1]
; the image as text: "." opaque black, "#" opaque white, "r" red, "b" blue,
; "o" anything else
rows: func [img /local w p s] [
    w: img/size/x
    repeat y img/size/y [
        s: copy ""
        repeat x w [
            p: pick img (y - 1) * w + x
            append s any [select [0.0.0.0 "." 255.255.255.0 "#" 255.0.0.0 "r" 0.0.255.0 "b"] p "o"]
        ]
        print s
    ]
]

; draw of a size makes an opaque black image; of an image draws in place;
; anything else comes back unchanged
; (the anti-aliased diagonal covers 0.457 of its end pixels, a quarter of the two beside it)
img: draw 2x2 [pen 255.0.0 line 0x0 1x1]
print [img/size img/1 img/2 img/4]                    ; expect: 2x2 117.0.0.0 64.0.0.0 117.0.0.0
print pick draw 3x3 [pen 255.0.0 line 0x0 1x1] 9      ; expect: 0.0.0.0
same-img: make image! 3x1
print same? same-img draw same-img [color 1.2.3]      ; expect: true
print same-img/3                                      ; expect: 1.2.3.0
print mold draw "text" [color 1.2.3]                  ; expect: "text"
print mold draw 2x1 "no block"                        ; expect: make image! [2x1]

; aliased lines: Bresenham, with squares of 1, 3, 3, 5 pixels for widths 1 to 4
foreach width [1 2 4] [rows draw 8x5 compose [anti-alias off line-width (width) line 1x1 6x3] print "-"]
; expect: ........
; expect: .##.....
; expect: ...##...
; expect: .....##.
; expect: ........
; expect: -
; expect: ####....
; expect: ######..
; expect: ########
; expect: ..######
; expect: ....####
; expect: -
; expect: #######.
; expect: ########
; expect: ########
; expect: ########
; expect: .#######
; expect: -
; a polyline through three points, and the pen colour even with the pen off
rows draw 5x4 [anti-alias off pen 0.0.255 line 0x0 4x0 4x3 pen none line 0x3 2x3]
; expect: bbbbb
; expect: ....b
; expect: ....b
; expect: ###.b

; boxes are always aliased: fill row by row, then the sides in the pen colour
rows draw 6x5 [pen 0.0.255 fill-pen 255.0.0 box 1x1 4x3]
; expect: ......
; expect: .bbbb.
; expect: .brrb.
; expect: .bbbb.
; expect: ......
rows draw 5x4 [box 3x2]
; expect: ####.
; expect: #..#.
; expect: ####.
; expect: .....

; aliased ellipses: rows filled to trunc(rx * sqrt(1 - dy^2 / ry^2)), the
; outline at both row ends and, per column, at the top and bottom
rows draw 9x7 [anti-alias off pen 0.0.255 fill-pen 255.0.0 circle 4x3 4x2]
; expect: .........
; expect: ....b....
; expect: .bbbrbbb.
; expect: brrrrrrrb
; expect: .bbbrbbb.
; expect: ....b....
; expect: .........
rows draw 7x7 [anti-alias off circle 3x3 3]
; expect: ...#...
; expect: .##.##.
; expect: .#...#.
; expect: #.....#
; expect: .#...#.
; expect: .##.##.
; expect: ...#...

; colour, flood and clipping: the clip bounds are inclusive
img: draw 20x20 [clip 10x10 5x5 color 255.0.0]
n: 0 repeat i 400 [if img/:i = 255.0.0.0 [n: n + 1]]
print [n px img 10 10 px img 15 15 px img 16 15 px img 9 10]   ; expect: 36 255.0.0.0 255.0.0.0 0.0.0.0 0.0.0.0
print [px draw 2x1 [flood] 0 0 px draw 2x1 [fill-pen 1.2.3 flood] 1 0]   ; expect: 255.255.255.0 1.2.3.0
print px draw 1x1 [color "red"] 0 0                   ; expect: 0.0.0.0
print px draw 2x2 [clip 1x1 color 9.9.9] 1 1          ; expect: 0.0.0.0
; reset turns clipping off
print px draw 2x2 [clip 1x1 1x1 reset color 9.9.9] 0 0   ; expect: 9.9.9.0

; the transform: translate replaces, scale and rotate truncate decimals
rows draw 6x3 [anti-alias off translate 10x0 translate 2x1 line 0x0 2x0]
; expect: ......
; expect: ..###.
; expect: ......
rows draw 6x3 [anti-alias off scale 1.9 line 0x0 2x0 scale 2 line 0x1 2x1]
; expect: ###...
; expect: ......
; expect: #####.
rows draw 5x5 [anti-alias off rotate 90.7 translate 4x0 line 0x0 3x0]
; expect: ....#
; expect: ....#
; expect: ....#
; expect: ....#
; expect: .....
rows draw 5x3 [anti-alias off line-width 2.9 line 1x1 3x1]
; expect: #####
; expect: #####
; expect: #####

; push keeps at most 32 entries; pop on an empty stack changes nothing;
; reset empties the stack
block: [anti-alias off]
repeat i 33 [append block compose [translate (as-pair i 0) push]]
append block [translate 0x0]
repeat i 32 [append block 'pop]
append block [line 0x0 0x0 pop line 0x1 0x1 reset pop line 0x2 0x2]
rows draw 3x3 block
; expect: .#.
; expect: .#.
; expect: #..

; text: 8x8 glyphs, 6 pixels apart, scaled by (font size + 4) div 9 and
; drawn in the fill colour when filling is on
rows draw 13x9 [text 1x1 "A!"]
; expect: .............
; expect: ...##....#...
; expect: ..###....#...
; expect: ..###....#...
; expect: ..#.#....#...
; expect: ..#.##...#...
; expect: .#####.......
; expect: .##..#...#...
; expect: .............
img: draw 40x30 [font 23 fill-pen 255.0.0 text 0x0 "!!"]
print [px img 6 0 px img 8 0 px img 9 0 px img 24 0 px img 26 3 px img 27 0]
; expect: 255.0.0.0 255.0.0.0 0.0.0.0 255.0.0.0 255.0.0.0 0.0.0.0
; a line feed goes down 9 x scale pixels, back to the first column;
; codes outside 32..126 advance without drawing
img: draw 12x20 [text right 0x2 "!^/^-!" [ignored]]
print [px img 2 2 px img 2 11 px img 8 11]            ; expect: 255.255.255.0 0.0.0.0 255.255.255.0
; font from a block's size: field, or from an object's size
style: make object! [size: 14]
print px draw 20x20 [font [name: "x" size: 14] text "!"] 5 0   ; expect: 255.255.255.0
print px draw 20x20 [font [size: 23] text "!"] 6 0              ; expect: 255.255.255.0
print px draw 20x20 [font style text "!"] 4 0                   ; expect: 255.255.255.0
print px draw 20x20 [font [size: 23] font "big" text "!"] 6 0   ; expect: 255.255.255.0

; image copies are nearest-neighbour, opaque, at natural size times the
; scale, or stretched to a given size
src: make image! [2x2 255.0.0 200]
src/4: 0.0.255
rows draw 6x4 compose [image (src) 1x1 0x0]
; expect: ......
; expect: .rr...
; expect: .rb...
; expect: ......
rows draw 6x4 compose [scale 2 image (src) 1x0]
; expect: ..rrrr
; expect: ..rrrr
; expect: ..rrbb
; expect: ..rrbb
rows draw 6x2 compose [image (src) 0x0 6x2]
; expect: rrrrrr
; expect: rrrbbb

; gradient: row y mixes the two colours with weight y * 255 div (height - 1)
img: draw 2x4 [gradient 1x1 255.0.0 0.0.255]
print [px img 0 0 px img 1 1 px img 0 2 px img 0 3]   ; expect: 255.0.0.0 170.0.85.0 85.0.170.0 0.0.255.0
img: draw 1x3 [pen 10.10.10 fill-pen 30.30.30 gradient]
print [px img 0 0 px img 0 1 px img 0 2]              ; expect: 10.10.10.0 19.19.19.0 30.30.30.0
print px draw 1x2 [gradient 255.255.255 "x"] 0 1      ; expect: 0.0.0.0

; emboss: 127 plus the kernel sum over neighbours, edges repeated
img: make image! [3x1 100.100.100 7]
img/2: 200.0.50.9
draw img [emboss]
print [img/1 img/2 img/3]                             ; expect: 255.0.27.7 127.127.127.9 0.255.227.7

; unknown words and stray values are skipped; line-width takes whatever
; follows it (here the word pen, giving width 1), rotate only a number
rows draw 4x2 [anti-alias off "x" 12 frobnicate line-width pen line 0x0 3x0 rotate pen 255.0.0 line 0x1 3x1]
; expect: ####
; expect: rrrr
rows draw 3x1 [anti-alias off line-cap 5 line 0x0 2x0]
; expect: ###
; skew takes one value and line-join a word, both without effect
rows draw 3x2 [anti-alias off pen 255.0.0 skew pen line-join miter line 0x0 2x0 line-join 0x1 2x1]
; expect: rrr
; expect: ...

; thin aliased lines against the textbook error-term walk, pixel for pixel:
; every octant, even and odd pixel counts, single points, and lines cut by
; the image's sides or a clip rectangle at either end or both
bresenham: func [img x y x1 y1 /local dx dy sx sy e e2 w h] [
    w: img/size/x h: img/size/y
    dx: abs x1 - x dy: abs y1 - y
    sx: either x < x1 [1] [-1] sy: either y < y1 [1] [-1]
    e: dx - dy
    forever [
        if all [x >= 0 x < w y >= 0 y < h] [poke img y * w + x + 1 255.255.255.0]
        if all [x = x1 y = y1] [break]
        e2: 2 * e
        if e2 > negate dy [e: e - dy x: x + sx]
        if e2 < dx [e: e + dx y: y + sy]
    ]
    img
]
same-pixels?: func [p q] [repeat i length? p [if p/:i <> q/:i [return false]] true]
mismatches: 0
foreach [a b] [
    1x1 10x4  10x4 1x1  1x1 11x4  2x7 9x0  9x0 2x7  3x0 5x8  5x8 3x0  0x0 0x1
    4x4 4x4  6x2 6x2  0x3 11x3  11x3 0x3  5x0 5x8  -5x-3 16x12  16x12 -5x-3
    -20x4 30x6  3x-10 8x20  8x20 3x-10  -3x8 14x-2  14x-2 -3x8  20x0 30x8
] [
    expected: bresenham make image! 12x9 a/x a/y b/x b/y
    if not same-pixels? expected draw 12x9 compose [anti-alias off pen 255.255.255 line (a) (b)] [
        print ["line" a b "differs"]
        mismatches: mismatches + 1
    ]
]
print mismatches                                      ; expect: 0
; a clip rectangle cuts the walk like the image's sides do
expected: bresenham make image! 12x9 -4 1 15 7
repeat i 108 [if any [(i - 1 // 12) < 2 (i - 1 // 12) > 9 i < 25 i > 84] [poke expected i 0.0.0.0]]
print same-pixels? expected draw 12x9 [anti-alias off clip 2x2 7x4 pen 255.255.255 line -4x1 15x7]
; expect: true
