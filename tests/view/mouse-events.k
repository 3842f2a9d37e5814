; Mouse events reach the engage feel of the face under the pointer, in that
; face's coordinates: a face at 10x10 inside a canvas face at 50x50 clicked
; at window point 70x65 gets 10x5. Of two overlapping faces the later one
; gets the click; a face without engage runs its action on release. The
; second press of a double click makes no down event; its release an up.
; display: xvfb
; driver: mouse-events.sh
; env: K2_EXTRA_MODULE=fixtures/wait-driver.k
seen-over: false
log-feel: make face/feel [
    engage: func [face action event] [
        if action = 'over [if seen-over [exit] seen-over: true]
        print [face/text action event/offset event/type]
    ]
]
inner: make face [text: "inner" offset: 10x10 size: 40x40 color: 0.0.255 feel: log-feel]
under: make face [text: "under" offset: 60x10 size: 30x30 color: 0.255.0 feel: log-feel]
over-it: make face [text: "top" offset: 70x20 size: 30x30 color: 255.255.0 feel: log-feel]
plain: make face [text: "plain" offset: 10x60 size: 30x20 color: 0.255.255 feel: none
    action: [print "plain action"]]
canvas: make face [text: "canvas" offset: 50x50 size: 130x100 color: 200.200.200 feel: log-feel
    pane: reduce [inner under over-it plain]]
view/new make face [size: 200x170 text: "Mouse" pane: reduce [canvas]]
wait-driver
; expect: inner over 10x5 over
; expect: inner down 10x5 down
; expect: inner up 10x5 up
; expect: top down 5x5 down
; expect: top up 5x5 up
; expect: plain action
; expect: canvas away 30x130 away
; expect: inner down 10x5 down
; expect: inner up 10x5 up
; expect: inner up 10x5 up
