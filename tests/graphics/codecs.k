; Image files: save as PNG, load back, decode fixtures, and the header
; fallback for files the decoder cannot read.

; save writes PNG when the name ends in .png in any letter case
img: make image! 3x2
img/1: 10.20.30            ; opaque
img/2: 40.50.60.128        ; half transparent
img/3: 70.80.90.255        ; fully transparent: its colour is not kept
img/6: 255.255.255.1
save %img-tmp.PNG img
bytes: read/binary %img-tmp.PNG
print mold copy/part bytes 8                       ; expect: #{89504E470D0A1A0A}
; IHDR: width 3, height 2, 8-bit RGBA, deflate, no filter, no interlace
print mold copy/part skip bytes 12 17              ; expect: #{4948445200000003000000020806000000}
loaded: load %img-tmp.PNG
print mold loaded                                  ; expect: make image! [3x2]
print [loaded/1 loaded/2 loaded/3]                 ; expect: 10.20.30.0 40.50.60.128 0.0.0.255
print [loaded/4 loaded/5 loaded/6]                 ; expect: 0.0.0.0 0.0.0.0 255.255.255.1
; a binary holding a PNG loads as an image too, from its head
print mold load next bytes                         ; expect: make image! [3x2]
delete %img-tmp.PNG

; /png writes PNG whatever the name; other names get the molded text
save/png %img-tmp.bin img
print mold copy/part read/binary %img-tmp.bin 4    ; expect: #{89504E47}
delete %img-tmp.bin
foreach name [%img-tmp.bmp %img-tmp.pn %png] [
    save name img
    print read name
    delete name
]
; expect: make image! [3x2]
; expect: make image! [3x2]
; expect: make image! [3x2]
save/bmp %img-tmp.bmp img
print read %img-tmp.bmp                            ; expect: make image! [3x2]
delete %img-tmp.bmp
; a file that cannot be written is no error
print mold save %no-such-dir/img.png img           ; expect: %no-such-dir/img.png

; fixtures: a 2x2 RGBA PNG with alphas 0, 128, 255 and 254 (its fully
; transparent pixel has the colour 200.100.50), and a 2x2 24-bit BMP stored
; bottom-up with red and green on the top row, blue and white below
alpha: load %../fixtures/alpha.png
print [alpha/size alpha/1 alpha/2 alpha/3 alpha/4]  ; expect: 2x2 0.0.0.255 10.20.30.127 1.2.3.0 255.255.255.1
print pick load read/binary %../fixtures/alpha.png 2   ; expect: 10.20.30.127
rgb: load %../fixtures/rgb.bmp
print [rgb/size rgb/1 rgb/2 rgb/3 rgb/4]            ; expect: 2x2 255.0.0.0 0.255.0.0 0.0.255.0 255.255.255.0

; the first frame of a GIF: one pixel, white but marked transparent
gif: load #{47494638396101000100800000FFFFFF00000021F90401000000002C00000000010001000002024401003B}
print [mold gif gif/1]                                ; expect: make image! [1x1] 0.0.0.255

; a PNG cut short after its header loads as a blank image of the header's size
big: make image! [300x200 1.2.3]
save %img-tmp.png big
whole: read/binary %img-tmp.png
foreach count [25 33 60] [
    write/binary %img-tmp.png copy/part whole count
    cut: load %img-tmp.png
    print [count mold cut cut/1 cut/60000]
]
; expect: 25 make image! [300x200] 0.0.0.0 0.0.0.0
; expect: 33 make image! [300x200] 0.0.0.0 0.0.0.0
; expect: 60 make image! [300x200] 0.0.0.0 0.0.0.0
delete %img-tmp.png

; headers that cannot be decoded but name a size
foreach bytes [
    #{474946383961050003002C}                      ; GIF, 11 bytes: 5x3
    #{4749463800000200030041424344}                ; GIF8 then anything
    #{FFD8FFC000110800200040030000}                ; JPEG start of frame at once: 64x32
    #{FFD8FFE00004AAAAFFC100110800100018030000}    ; after an APP0 segment: 24x16
    #{89504E470D0A1A0A0000000D4948445200000000FFFFFFFF08}   ; zero and negative sides
] [print mold load bytes]
; expect: make image! [5x3]
; expect: make image! [2x3]
; expect: make image! [64x32]
; expect: make image! [24x16]
; expect: make image! [1x1]
; a BMP header stored top-down has a negative height
print mold load #{424D0000000000000000000000000000000003000000FCFFFFFF00}   ; expect: make image! [3x4]

; anything else is script text after all
print mold load to-binary "GIF8 short"              ; expect: [GIF8 short
; expect: ]
print mold load to-binary "Go 1 2"                  ; expect: [Go 1 2
; expect: ]
print mold load to-binary "BA is a word and so are these"   ; expect: [BA is a word and so are these
; expect: ]
print mold load #{474946383961}                     ; expect: GIF89a
; a GIF header naming more pixels than an image may hold is text as well
print image? load #{47494638FFFFFFFFFFFF00}           ; expect: false
; JPEG: a segment length of 0 or 1, or no start of frame, is not an image
foreach bytes [
    #{FFD8FFE00001AAAAFFC100110800100018030000}
    #{FFD8FFE00000AAAAFFC100110800100018030000}
    #{FFD8FFE00004AAAAFFD900110800100018030000}
    #{FFD8FFC0}
] [print image? load bytes]
; expect: false
; expect: false
; expect: false
; expect: false
; a decodable top-down BMP of 62 bytes claiming 2x521215 pixels is no image
print image? load #{424D3E00000000000000360000002800000002000000010CF8FF010018000000000008000000130B0000130B000000000000000000000000FF00FF000000}   ; expect: false
; a size in a 32-bit header beyond the limit is refused, not wrapped
print image? load #{89504E470D0A1A0A0000000D4948445200007FFF00007FFF08}   ; expect: false
