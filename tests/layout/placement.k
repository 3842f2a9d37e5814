; Placement rules: each row lays out a block and prints where its faces
; went ("offset size" per face) and the pane face's own offset and size.
; Buttons are 100x24, fields 200x24; the origin is 20x20, the space 8x8.
show-layout: func [lay-block /local lay-pane] [
    lay-pane: layout lay-block
    prin [lay-pane/offset lay-pane/size "|"]
    foreach lay-f lay-pane/pane [prin [" " lay-f/offset lay-f/size]]
    print ""
]
foreach lay-case [
    [button]
    [across button button below button]
    [button return button]
    [across button return button]
    [across button field return button]
    [at 10x10 button button]
    [origin 0x0 button]
    [origin 5 button]
    [space 0 across button button]
    [space 2x4 button button]
    [across pad 10 button pad 5x50 button]
    [pad 10 button]
    [across button guide button button return button]
    [across guide 300x10 button return button]
    [across tab button tab button]
    [across tabs 30 button tab button]
    [across tabs [50 250] tab button tab button]
    [indent 15 button indent 2x99 button]
    [size 300x300 button]
    [button 50x10 button 70]
] [show-layout lay-case]
; expect: 50x50 140x64 |  20x20 100x24
; expect: 50x50 248x96 |  20x20 100x24  128x20 100x24  20x52 100x24
; expect: 50x50 248x64 |  20x20 100x24  128x20 100x24
; expect: 50x50 140x96 |  20x20 100x24  20x52 100x24
; expect: 50x50 348x96 |  20x20 100x24  128x20 200x24  20x52 100x24
; expect: 50x50 130x86 |  10x10 100x24  10x42 100x24
; expect: 50x50 100x24 |  0x0 100x24
; expect: 50x50 110x34 |  5x5 100x24
; expect: 50x50 240x64 |  20x20 100x24  120x20 100x24
; expect: 50x50 140x92 |  20x20 100x24  20x48 100x24
; expect: 50x50 263x114 |  30x20 100x24  143x70 100x24
; expect: 50x50 140x74 |  20x30 100x24
; expect: 50x50 356x96 |  20x20 100x24  128x20 100x24  236x20 100x24  128x52 100x24
; expect: 50x50 420x96 |  300x20 100x24  300x52 100x24
; expect: 50x50 420x64 |  100x20 100x24  300x20 100x24
; expect: 50x50 270x64 |  20x20 100x24  150x20 100x24
; expect: 50x50 370x64 |  50x20 100x24  250x20 100x24
; expect: 50x50 155x96 |  35x20 100x24  2x52 100x24
; expect: 50x50 300x300 |  20x20 100x24
; expect: 50x50 110x82 |  20x20 50x10  20x38 70x24
