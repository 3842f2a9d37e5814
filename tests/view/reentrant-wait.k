; A feel that waits pumps events itself: a click on another face is handled
; inside the first feel's wait, and the first feel then carries on.
; display: xvfb
; driver: reentrant-wait.sh
; env: K2_EXTRA_MODULE=fixtures/wait-driver.k
wait-feel: make face/feel [engage: func [face action event] [
    if action <> 'down [exit]
    either face/text = "slow" [
        print "slow feel waits"
        loop 30 [wait 0.1 if inner-seen [break]]
        print "slow feel goes on"
    ] [
        inner-seen: true
        print "quick feel inside the wait"
    ]
]]
inner-seen: false
view/new make face [size: 200x60 text: "Reentrant" pane: reduce [
    make face [offset: 0x0 size: 100x60 text: "slow" feel: wait-feel]
    make face [offset: 100x0 size: 100x60 text: "quick" feel: wait-feel]
]]
wait-driver
; expect: slow feel waits
; expect: quick feel inside the wait
; expect: slow feel goes on
