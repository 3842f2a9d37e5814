; A window face of 200x100 opens a window of that client size, painted in its
; colour, with its children at their offsets in theirs, and text drawn in the
; font colour.
; display: xvfb
; driver: window-colours.sh
; env: K2_EXTRA_MODULE=fixtures/wait-driver.k
w: make face [
    offset: 0x0 size: 200x100 color: 255.0.0 text: "Colours"
    pane: reduce [
        make face [offset: 10x10 size: 50x30 color: 0.0.255 text: none]
        make face [offset: 100x50 size: 60x40 color: 0.255.0 text: "Ab"
            font: make object! [name: "arial" size: 20 color: 0.0.0 style: 'bold]]
    ]
]
view/new w
wait-driver
print system/view/screen-face/pane/1/text   ; expect: Colours
