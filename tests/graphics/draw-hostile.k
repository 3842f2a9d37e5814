; Hostile drawings: huge, negative, infinite and NaN numbers, giant
; polygons, clips outside the image, unbalanced push and pop. Each must
; finish quickly, write only inside the image and leave it sane.

inf: exp 1000
nan: square-root -1
big: 9223372036854775807
small: -9223372036854775807

; how many pixels are no longer opaque black
touched: func [img /local n] [n: 0 repeat i length? img [if img/:i <> 0.0.0.0 [n: n + 1]] n]

drawings: reduce [
    "huge line" compose [line (as-pair small small) (as-pair big big)]
    "huge aliased line" compose [anti-alias off line (as-pair small 3) (as-pair big 5)]
    "huge thick line" compose [anti-alias off line-width (big) line 0x0 1x1]
    "huge smooth width" compose [line-width (big) line 0x0 5x5]
    "huge box" compose [fill-pen 255.0.0 box (as-pair small small) (as-pair big big)]
    "huge circle" compose [fill-pen 255.0.0 circle 8x8 (big)]
    "huge aliased circle" compose [anti-alias off fill-pen 255.0.0 circle 8x8 (as-pair big big)]
    "infinite radius" compose [fill-pen 255.0.0 circle 8x8 (inf)]
    "NaN radius" compose [fill-pen 255.0.0 circle 8x8 (nan) anti-alias off circle 8x8 (nan)]
    "NaN everywhere" compose [
        line-width (nan) scale (nan) rotate (nan) line-pattern (nan) (inf)
        pen 255.0.0 0.0.255 line 0x0 15x15 arc 8x8 (nan) (nan) (inf)
    ]
    "infinite angles" compose [arc 8x8 5 (inf) (small)]
    "huge scale" compose [scale (as-pair big big) line 0x0 1x1 text "Hi" circle 1x1 1 image (make image! 2x2) 1x1]
    "negative scale" [scale -1x-1 translate 10x10 fill-pen 255.0.0 polygon 0x0 5x0 5x5]
    "huge translate" compose [translate (as-pair big small) line 0x0 10x10 box 0x0 5x5]
    "tiny dashes" compose [pen 255.0.0 0.0.255 line-pattern 0 0 line 0x0 15x15 line (as-pair small 0) (as-pair big 15)]
    "far clip" compose [clip (as-pair big big) (as-pair big big) color 255.0.0 line 0x0 15x15]
    "negative clip" [clip -50x-50 10x10 color 255.0.0]
    "huge clip size" compose [clip 2x2 (as-pair big big) flood]
    "unbalanced" [pop pop push push push pop reset pop line 0x0 3x3]
    "huge image copy" compose [image (make image! 3x3) (as-pair small small) (as-pair big big)]
    "huge font" compose [font (big) text 0x0 "A" font (small) text 0x8 "A"]
    "huge text position" compose [text (as-pair big big) "A" text (as-pair small 0) "AAAA"]
]
foreach [name commands] drawings [
    img: draw 16x16 commands
    print [name img/size]
]
; expect: huge line 16x16
; expect: huge aliased line 16x16
; expect: huge thick line 16x16
; expect: huge smooth width 16x16
; expect: huge box 16x16
; expect: huge circle 16x16
; expect: huge aliased circle 16x16
; expect: infinite radius 16x16
; expect: NaN radius 16x16
; expect: NaN everywhere 16x16
; expect: infinite angles 16x16
; expect: huge scale 16x16
; expect: negative scale 16x16
; expect: huge translate 16x16
; expect: tiny dashes 16x16
; expect: far clip 16x16
; expect: negative clip 16x16
; expect: huge clip size 16x16
; expect: unbalanced 16x16
; expect: huge image copy 16x16
; expect: huge font 16x16
; expect: huge text position 16x16

; what the visible part of a huge shape looks like
print touched draw 16x16 compose [fill-pen 255.0.0 circle 8x8 (big)]   ; expect: 256
print touched draw 16x16 compose [anti-alias off line (as-pair small 3) (as-pair big 3)]   ; expect: 16
print touched draw 16x16 [clip -50x-50 10x10 color 255.0.0]   ; expect: 0
print touched draw 16x16 [clip -50x-50 52x52 color 255.0.0]   ; expect: 9
; a far-off clip hides everything
print touched draw 16x16 compose [clip (as-pair big big) (as-pair big big) color 255.0.0 line 0x0 15x15]   ; expect: 0

; a polygon of a million points, and a line through 100,000 points
points: make block! 1000000
repeat i 1000000 [append points as-pair i // 2000 - 1000 (i // 3) * 7 - 5]
img: draw 16x16 head insert copy points [fill-pen 255.0.0 polygon]
print img/size                                        ; expect: 16x16
img: draw 16x16 head insert copy/part points 100000 [line-cap round line]
print img/size                                        ; expect: 16x16

; a huge stretched image copy costs the visible pixels only
img: draw 16x16 compose [image (make image! [2x2 255.0.0]) -100000x-100000 1000000000x1000000000]
print touched img                                     ; expect: 256

; sizes below 1 make a 1x1 image; an image that is all clip draws nothing
print mold draw 0x0 [color 255.0.0 line 0x0 5x5]        ; expect: make image! [1x1]
print first draw -5x-5 [fill-pen 255.0.0 circle 0x0 9]   ; expect: 255.0.0.0
print first draw 1x1 [clip 1x1 0x0 flood]               ; expect: 0.0.0.0
; sizes whose pixels cannot be held give none, never an error
print none? draw 100000x100000 [color 255.0.0]          ; expect: true
print none? to image! make face [size: 100000x100000]   ; expect: true
