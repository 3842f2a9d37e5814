; The coverage rasterizer: filled polygons and anti-aliased strokes.
; Points land on pixel centres (x + 0.5, y + 0.5); each pixel row is sampled
; on 32 sub-scanlines, so a pixel half inside an edge gets coverage 1/2 and
; the colour round(old / 2 + new / 2).

px: func [img x y] [pick img y * img/size/x + x + 1]
; red channel of a row of pixels, from x = 0
reds: func [img y /local s] [
    s: copy [] repeat x img/size/x [append s first px img x - 1 y] s
]

; a filled square: full inside, half on an edge, a quarter at a corner
img: draw 8x8 [pen none fill-pen 255.0.0 polygon 2x2 6x2 6x6 2x6]
print [px img 3 3 px img 2 3 px img 2 2 px img 6 6 px img 1 1 px img 7 4]
; expect: 255.0.0.0 128.0.0.0 64.0.0.0 64.0.0.0 0.0.0.0 0.0.0.0
; the pen is off only for a none value or the word none; other values give black
img: draw 8x8 compose [pen (none) fill-pen 255.0.0 polygon 2x2 6x2 6x6 2x6]
print px img 2 3                                      ; expect: 128.0.0.0
; (a black outline one pixel wide, centred on the edge, covers the edge pixel)
img: draw 8x8 [pen "x" fill-pen 255.0.0 polygon 2x2 6x2 6x6 2x6]
print [px img 2 3 px img 3 3]                         ; expect: 0.0.0.0 255.0.0.0
; blending also blends the transparency byte
img: draw make image! [8x8 0.0.0 200] [pen none fill-pen 0.255.0 polygon 2x2 6x2 6x6 2x6]
print [px img 3 3 px img 2 3 px img 0 0]              ; expect: 0.255.0.0 0.128.0.100 0.0.0.200

; non-zero winding: a star's centre (winding 2) is filled; an inner loop
; drawn the other way round (winding 0) is a hole
img: draw 21x21 [pen none fill-pen 255.0.0 polygon 10x0 16x20 0x7 20x7 4x20]
print [px img 10 10 px img 1 1]                       ; expect: 255.0.0.0 0.0.0.0
img: draw 12x12 [pen none fill-pen 255.0.0 polygon 0x0 11x0 11x11 0x11 0x0 3x3 3x8 8x8 8x3 3x3]
print [px img 5 5 px img 1 5 px img 3 5]              ; expect: 0.0.0.0 255.0.0.0 128.0.0.0
; the same inner loop drawn the same way round adds up to winding 2: filled
img: draw 12x12 [pen none fill-pen 255.0.0 polygon 0x0 11x0 11x11 0x11 0x0 3x3 8x3 8x8 3x8 3x3]
print px img 5 5                                      ; expect: 255.0.0.0

; polygons need three points; triangles exactly three pairs
img: draw 6x6 [polygon 0x0 5x0 box 0x0 2x2]
print [px img 4 0 px img 2 0]                         ; expect: 0.0.0.0 255.255.255.0
img: draw 6x6 [fill-pen 255.0.0 triangle 0x0 5x0 "x" 0x5]
print px img 1 1                                      ; expect: 0.0.0.0
img: draw 6x6 [pen none fill-pen 255.0.0 triangle 0x0 5x0 0x5]
print [px img 1 1 px img 4 4]                         ; expect: 255.0.0.0 0.0.0.0

; an anti-aliased filled circle is filled and outlined in the fill colour
img: draw 21x21 [pen 0.0.255 fill-pen 255.0.0 circle 10x10 6]
blue: 0 repeat i 441 [blue: blue + third img/:i]
print [blue px img 10 10 px img 10 1 px img 10 17]    ; expect: 0 255.0.0.0 0.0.0.0 0.0.0.0
; unfilled, only the outline shows, in the pen colour (a 32-sided polygon,
; so the pixels at the radius are not quite fully covered)
img: draw 21x21 [pen 0.0.255 circle 10x10 6]
print [px img 10 10 px img 10 4 px img 16 10]         ; expect: 0.0.0.0 0.0.250.0 0.0.249.0
; ellipse axes stay aligned with the image under rotation
img: draw 21x21 [pen none fill-pen 255.0.0 rotate 90 translate 20x0 ellipse 10x10 8x2]
print [px img 17 10 px img 10 17]                     ; expect: 255.0.0.0 0.0.0.0

; caps of a 2-pixel line along row 5: butt ends at the points, square caps
; reach one half-width further, round caps add a disc (whose coverage adds
; to the line's where they overlap)
foreach cap [butt square round] [
    img: draw 12x12 compose [line-cap (cap) line-width 2 pen 255.0.0 line 2x5 8x5]
    print [cap reds img 5 reds img 4]
]
; expect: butt 0 0 128 255 255 255 255 255 128 0 0 0 0 0 64 128 128 128 128 128 64 0 0 0
; expect: square 0 128 255 255 255 255 255 255 255 128 0 0 0 64 128 128 128 128 128 128 128 64 0 0
; expect: round 0 116 255 255 255 255 255 255 255 116 0 0 0 20 180 147 128 128 128 147 180 20 0 0
; a single point strokes as a dot with the cap
img: draw 5x5 [line-width 3 line 2x2]
print [px img 2 2 px img 1 2 px img 0 2]              ; expect: 255.255.255.0 255.255.255.0 0.0.0.0

; dashes need lengths and a gap colour: 4 and 2 alone draw a solid line;
; with the gap colour the line alternates 4 red and 2 blue
img: draw 13x5 [pen 255.0.0 line-pattern 4 2 line 0x2 12x2]
print reds img 2                                      ; expect: 128 255 255 255 255 255 255 255 255 255 255 255 128
img: draw 13x5 [pen 255.0.0 0.0.255 line-pattern 4 2 line 0x2 12x2]
print [px img 2 2 px img 4 2 px img 5 2 px img 6 2 px img 8 2 px img 11 2]
; expect: 255.0.0.0 128.0.64.0 0.0.255.0 128.0.64.0 255.0.0.0 0.0.255.0
; with the pen off only the gaps are drawn; an odd count swaps the roles
img: draw 13x5 [pen none 0.0.255 line-pattern 4 2 line 0x2 12x2]
print [px img 2 2 px img 5 2]                         ; expect: 0.0.0.0 0.0.255.0
img: draw 13x5 [pen 255.0.0 0.0.255 line-pattern 2 line 0x2 12x2]
print [px img 1 2 px img 2 2 px img 3 2 px img 5 2]   ; expect: 255.0.0.0 128.0.64.0 0.0.255.0 255.0.0.0
; a new pen without a gap colour, or line-pattern none, makes lines solid again
img: draw 13x5 [pen 255.0.0 0.0.255 line-pattern 4 2 pen 255.0.0 line 0x2 12x2]
print px img 5 2                                      ; expect: 255.0.0.0
img: draw 13x5 [pen 255.0.0 0.0.255 line-pattern 4 2 line-pattern none line 0x2 12x2]
print px img 5 2                                      ; expect: 255.0.0.0
; the pattern runs on through the part of a path outside the image: a
; path whose hidden part is longer by whole passes through the lengths
; draws the same pixels as the short one
pixels: func [img /local all-pixels] [
    all-pixels: copy []
    repeat i length? img [append all-pixels img/:i]
    all-pixels
]
foreach [far near] [
    [line-pattern 4 2 line -600x5 39x5] [line-pattern 4 2 line -6x5 39x5]
    [line-pattern 4 2 3 line -720x5 39x5] [line-pattern 4 2 3 line -18x5 39x5]
    [line-pattern 4 2 line 5x-600 5x5 -6x5 39x5] [line-pattern 4 2 line 5x-6 5x5 -6x5 39x5]
    [line-pattern 4 2 line 5x5 5x-600 6x-600 6x5] [line-pattern 4 2 line 5x5 5x-300 6x-300 6x5]
    [line-pattern 1.5 0.5 line -603x-796 33x52] [line-pattern 1.5 0.5 line -3x4 33x52]
][
    far: pixels draw 40x10 append copy [pen 255.0.0 0.0.255] far
    near: pixels draw 40x10 append copy [pen 255.0.0 0.0.255] near
    prin [equal? far near ""]
]
print ""
; expect: true true true true true 

; anti-alias switch: words off, false, none and a false logic turn it off
; (other words, like no, turn it on)
seen: copy []
foreach switch [[off] [false] [none] [no]] [
    img: draw 4x4 compose [anti-alias (switch) line 0x0 3x3]
    append seen px img 1 0
]
print seen                                            ; expect: 0.0.0.0 0.0.0.0 0.0.0.0 64.64.64.0
img: draw 4x4 compose [anti-alias (false) pen 0.255.0 line 0x0 3x3]
print px img 1 0                                      ; expect: 0.0.0.0

; arcs: n + 1 points from the begin angle through the sweep; closed adds
; the centre, making a pie slice
img: draw 21x21 [pen none fill-pen 255.0.0 arc 10x10 8 0 90 closed]
print [px img 13 13 px img 7 13 px img 13 7]          ; expect: 255.0.0.0 0.0.0.0 0.0.0.0
img: draw 21x21 [pen 0.255.0 arc 10x10 8 0 180]
print [px img 18 10 px img 2 10 px img 10 18 px img 10 2]   ; expect: 0.127.0.0 0.127.0.0 0.255.0.0 0.0.0.0

; curves: a quadratic through its middle point at t = 1/2; a closed spline
; filled inside
img: draw 21x21 [pen 255.0.0 curve 2x2 10x18 18x2]
print [px img 10 10 px img 10 16]                     ; expect: 250.0.0.0 0.0.0.0
img: draw 21x21 [pen none fill-pen 255.0.0 spline closed 3x3 17x3 17x17 3x17]
print [px img 10 10 px img 1 1]                       ; expect: 255.0.0.0 0.0.0.0
img: draw 21x21 [pen 255.0.0 curve 1x10 7x4 13x16 19x10]
print [px img 1 10 px img 19 10 px img 10 19]         ; expect: 117.0.0.0 117.0.0.0 0.0.0.0

; convex shapes take a shorter path through the rasterizer than other
; polygons; a zero-width spike inside makes the same shape take the general
; one, and both must give the same pixels, also where the clip cuts the
; shape on both sides (edges wholly left or right of the visible part)
same-pixels?: func [a b] [
    repeat i length? a [if not equal? pick a i pick b i [return false]]
    true
]
shape: [pen none fill-pen 255.0.0 clip 3x0 16x24 polygon 1x3 20x1 22x18 6x22]
spiked: [pen none fill-pen 255.0.0 clip 3x0 16x24 polygon 1x3 20x1 22x18 6x22 6x15 6x22]
img: draw 24x24 shape
print [same-pixels? img draw 24x24 spiked px img 10 10 px img 10 2 px img 2 10]
; expect: true 255.0.0.0 114.0.0.0 0.0.0.0

; a clip only chooses which pixels are written: inside it, a five-point
; and a ten-point zigzag (the rasterizer's two paths for polygons that are
; not monotone in y), a thick stroke and an outlined circle have the pixels
; of the drawing without the clip, though edges now lie wholly left and
; right of the visible part and spans end on its right end
inside-same?: func [a b x1 y1 x2 y2] [
    for y y1 y2 1 [for x x1 x2 1 [if not equal? px a x y px b x y [return false]]]
    true
]
foreach shape [
    [pen none fill-pen 255.0.0 polygon 1x2 20x10 3x6 22x22 2x20]
    [pen none fill-pen 255.0.0 polygon 1x3 20x1 22x18 6x22 3x10 9x12 2x14 12x16 0x20 11x21]
    [pen 0.0.255 line-width 3 line 0x0 23x17 2x23]
    [pen 0.0.255 fill-pen 0.200.0 circle 12x12 9]
][
    whole: draw 24x24 shape
    cut: draw 24x24 append copy [clip 7x5 15x19] shape
    prin [inside-same? whole cut 7 5 15 19 ""]
]
print ""
; expect: true true true true 

; a polygon's pixels do not depend on the point its list starts from (the
; edges and their crossings are the same): every rotation of the list
; gives the image of the first, for outlines changing vertical direction
; a few times and many times, and for outlines cut by the image's sides,
; filled and outlined
foreach points [
    [1x2 20x10 3x6 22x22 2x20]
    [10x0 16x20 0x7 20x7 4x20]
    [1x3 20x1 22x18 6x22 3x10 9x12 2x14 12x16 0x20 11x21]
    [-6x2 30x5 4x9 28x13 -3x16 26x21 8x23]
    [2x1 5x22 8x3 11x20 14x2 17x23 20x4 23x19 21x12 1x12]
][
    first-image: none
    all-same: true
    loop length? points [
        img: draw 24x24 compose [pen 0.0.255 fill-pen 255.0.0 polygon (points)]
        either first-image [all-same: all-same and same-pixels? first-image img] [first-image: img]
        points: append next points first points
    ]
    prin [all-same ""]
]
print ""
; expect: true true true true true 

; an outline changing vertical direction a few times is walked as chains of
; edges; with three thin spikes added below it (zero-width, so adding
; nothing) it changes direction too often for that and takes the general
; path: both give the same pixels, for outlines inside the image and cut by
; its sides
foreach [points spiked] [
    [1x2 20x10 3x6 22x22 2x20]
    [1x2 20x10 3x6 22x22 22x27 22x22 22x26 22x22 22x25 22x22 2x20]
    [-6x2 30x12 -4x6 28x20 -5x16 12x23]
    [-6x2 30x12 -4x6 28x20 -5x16 12x23 12x30 12x23 12x29 12x23 12x28 12x23]
    [10x0 16x20 0x7 20x7 4x20]
    [10x0 16x20 16x26 16x20 16x25 16x20 16x24 16x20 0x7 20x7 4x20]
][
    style: [pen none fill-pen 255.0.0 polygon]
    prin [same-pixels? draw 24x24 append copy style points draw 24x24 append copy style spiked ""]
]
print ""
; expect: true true true 

; a convex outline is walked as its two runs of edges, each row's spans
; added four at a time where the processor allows it; with four thin spikes
; added below it, it takes the general path: both give the same pixels,
; for rows whose stretches between vertices are not whole groups of four
; sub-scanlines, for a thin slanted piece like a stroke's, and cut by the
; image's sides
foreach [points spiked] [
    [3x1 20x4 21x17 9x22 2x12]
    [3x1 20x4 21x17 9x22 9x28 9x22 9x27 9x22 9x26 9x22 9x25 9x22 2x12]
    [2x20 19x2 20x3 3x21]
    [2x20 19x2 20x3 3x21 3x28 3x21 3x27 3x21 3x26 3x21 3x25 3x21]
    [-5x3 14x-2 29x9 12x23]
    [-5x3 14x-2 29x9 12x23 12x30 12x23 12x29 12x23 12x28 12x23 12x27 12x23]
][
    style: [pen none fill-pen 255.0.0 polygon]
    prin [same-pixels? draw 24x24 append copy style points draw 24x24 append copy style spiked ""]
]
print ""
; expect: true true true 
