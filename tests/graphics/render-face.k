; to image! of a face: colour, image, colorize and draw effects, edge, text
; and sub-faces, rendered without any window; rgb-to-hsv and hsv-to-rgb.

px: func [img x y] [pick img y * img/size/x + x + 1]
plain: make face [color: none edge: none text: none]

; a face tree: blue face, its image tinted green, a draw effect, an edge,
; centred text and a sub-face at its offset
pic: make image! [2x2 255.0.0]
child: make plain [offset: 5x5 size: 4x4 color: 1.1.1]
f: make face [
    size: 40x30 color: 0.0.255 image: pic text: "Hi"
    effect: [colorize 0.255.0 255 draw [pen 255.255.0 line 0x27 39x27]]
    edge: make edge [color: 9.9.9]
    pane: reduce [child]
]
img: to image! f
print [img/size px img 0 0 px img 39 29 px img 1 1 px img 10 27]
; expect: 40x30 9.9.9.0 9.9.9.0 0.255.0.0 255.255.0.0
print [px img 5 5 px img 8 8 px img 9 9]              ; expect: 1.1.1.0 1.1.1.0 0.255.0.0
; "Hi" is 12 pixels wide at scale 1: it starts at x = 14, its top at y = 11
print [px img 14 11 px img 13 11 px img 14 10]        ; expect: 0.0.0.0 0.255.0.0 0.255.0.0

; the size: a pair (each side at least 1); a side below 1 takes the image's
; size; anything else 1x1
foreach spec [[size: 0x0 image: make image! 30x20] [size: 0x0] [size: -5x3] [size: "big"]] [
    print mold to image! make plain spec
]
; expect: make image! [30x20]
; expect: make image! [1x1]
; expect: make image! [1x3]
; expect: make image! [1x1]
print mold to image! "not a face"                     ; expect: "not a face"

; without colour or image a face is fully transparent black
img: to image! make plain [size: 3x3]
print [img/1 img/9]                                   ; expect: 0.0.0.255 0.0.0.255
; the image is blended into a transparent layer (T 128 gives 192 there),
; then over the colour, blending the transparency too: 47 remains
img: to image! make plain [size: 2x2 color: 255.0.0 image: make image! [2x2 0.0.255 128]]
print img/1                                           ; expect: 192.0.31.47
; the image is scaled to the face, nearest neighbour
pic: make image! 2x1
pic/2: 0.255.0
img: to image! make plain [size: 4x1 image: pic]
print [img/2 img/3]                                   ; expect: 0.0.0.0 0.255.0.0

; colorize: the tint weighs amount / 255; amounts are clamped, a decimal is
; truncated, anything else counts as 128; a non-tuple tint is skipped
foreach fx [
    [colorize 0.0.255 255] [colorize 0.0.255 -5] [colorize 0.0.255 word]
    [colorize 0.0.255 300.9] [colorize "x" 255] [colorize 0.0.255]
] [
    img: to image! make plain [size: 1x1 image: make image! [1x1 255.0.0] effect: fx]
    print [mold fx img/1]
]
; expect: [colorize 0.0.255 255] 0.0.255.0
; expect: [colorize 0.0.255 -5] 255.0.0.0
; expect: [colorize 0.0.255 word] 127.0.128.0
; expect: [colorize 0.0.255 300.9] 0.0.255.0
; expect: [colorize "x" 255] 255.0.0.0
; expect: [colorize 0.0.255] 255.0.0.0

; draw effects: a block, a word, get-word or lit-word naming one, or an
; object with a draw field; every other effect word is left alone here
strokes: [pen 255.0.0 anti-alias off line 0x0 2x0]
foreach fx reduce [
    [draw [pen 255.0.0 anti-alias off line 0x0 2x0]] [draw strokes] [draw :strokes]
    [draw 'strokes] make object! [draw: strokes] [draw undefined-word]
    [gradient 255.0.0 0.0.255 emboss flip 1x1 blur tint 40 grayscale invert]
] [
    img: to image! make plain [size: 3x2 color: 0.0.255 effect: fx]
    prin [img/1 ""]
]
print ""
; expect: 255.0.0.0 255.0.0.0 255.0.0.0 255.0.0.0 255.0.0.0 0.0.255.0 0.0.255.0 

; the edge is one pixel wide whatever its size, only with a colour and a size
foreach border reduce [
    make object! [color: 9.9.9 size: 5x5] make object! [color: 9.9.9 size: 0x1]
    make object! [color: 9.9.9 size: 0x0] make object! [color: none size: 2x2]
] [
    img: to image! make plain [size: 4x4 color: 1.1.1 edge: border]
    prin [img/1 img/6 ""]
]
print ""
; expect: 9.9.9.0 1.1.1.0 9.9.9.0 1.1.1.0 1.1.1.0 1.1.1.0 1.1.1.0 1.1.1.0 

; text: scale from the font size, colour from the font; a block puts each
; element on a line of its own, centred on its own length
img: to image! make plain [size: 100x20 text: "!!!!!!!!!!"]
print [px img 22 6 px img 21 6]                       ; expect: 0.0.0.0 0.0.0.255
img: to image! make plain [size: 100x20 text: "!!!!!" font: make object! [size: 14 color: 255.0.0]]
; scale 2: sixty pixels wide, so it starts at 20, glyph column 2 at 24
print [px img 24 2 px img 25 3 px img 23 2]           ; expect: 255.0.0.0 255.0.0.0 0.0.0.255
img: to image! make plain [size: 20x40 text: ["!" 5 "!!"]]
; lines at 16, 25 (the number, not drawn) and 34
print [px img 9 16 px img 9 25 px img 6 34 px img 12 34]   ; expect: 0.0.0.0 0.0.0.255 0.0.0.0 0.0.0.0

; sub-faces: a pane holding a face, nested faces below the ninth level left
; out, pane functions not rendered
box: make plain [size: 2x2 color: 255.0.0 offset: 1x1]
img: to image! make plain [size: 4x4 pane: box]
print [px img 1 1 px img 0 0]                         ; expect: 255.0.0.0 0.0.0.255
deepest: make plain [size: 1x1 color: 255.0.0]
nest: func [face levels] [loop levels [face: make plain [size: 1x1 pane: reduce [face]]] face]
print [first to image! nest deepest 8 first to image! nest deepest 9]   ; expect: 255.0.0.0 0.0.0.255
img: to image! make plain [size: 2x2 pane: func [face id] [box]]
print img/1                                           ; expect: 0.0.0.255
; a face in its own pane renders in bounded time
loop-face: make plain [size: 2x2 color: 0.255.0]
loop-face/pane: reduce [loop-face]
print first to image! loop-face                       ; expect: 0.255.0.0

; colours: hue, saturation and value as bytes, pure red counted as hue 360
foreach colour [255.0.0 0.255.0 0.0.255 0.0.0 128.128.128 255.255.255 10.200.30] [
    prin [rgb-to-hsv colour ""]
]
print ""
; expect: 255.255.255 85.255.255 170.255.255 0.0.0 0.0.128 0.0.255 89.242.200 
foreach colour [255.255.255 0.255.255 85.255.255 170.128.200 0.0.77 89.242.200] [
    prin [hsv-to-rgb colour ""]
]
print ""
; expect: 255.0.0 255.0.0 0.255.0 100.100.200 77.77.77 10.200.28 
print [rgb-to-hsv "x" hsv-to-rgb 5]                   ; expect: x 5
