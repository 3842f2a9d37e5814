; Canvas painting: a vertical gradient from the top row to the bottom row,
; an arrow turned to point right, a one-pixel edge, an image stretched to a
; larger face, a sub-face clipped to its parent, a transparent face showing
; the window's colour behind it, and a draw effect over the face's colour.
; display: xvfb
; driver: painting.sh
; env: K2_EXTRA_MODULE=fixtures/wait-driver.k
view/new make face [size: 300x200 text: "Paint" color: 255.255.255 pane: reduce [
    make face [offset: 0x0 size: 100x100 color: none effect: [gradient 1x0 255.0.0 0.0.255]]
    make face [offset: 100x0 size: 40x20 color: 255.255.255 effect: [arrow 0.0.255 50 rotate 90]]
    make face [offset: 150x0 size: 50x40 color: 255.255.255 edge: make object! [size: 2x2]]
    make face [offset: 0x110 size: 50x40 color: none image: make image! [10x10 0.200.0]]
    make face [offset: 210x0 size: 60x60 color: 0.0.0 pane: reduce [
        make face [offset: 40x40 size: 50x50 color: 255.255.0]]]
    make face [offset: 100x110 size: 50x50 color: none edge: none]
    make face [offset: 160x110 size: 40x40 color: 0.0.0 edge: none
        effect: [draw [pen 255.0.0 fill-pen 255.0.0 box 5x5 25x25]]]
]]
wait-driver
