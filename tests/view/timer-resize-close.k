; Time events reach every face with a rate on each tick of the window timer,
; whose period is the smallest rate (rates 10 and 1 both tick every 100 ms).
; A window with the resize option gets its new size and a resize event; a
; close whose detect answers none keeps the window, the next close (passed
; on) takes it off the screen and ends `view`'s wait.
; display: xvfb
; driver: timer-resize-close.sh
fast: 0 slow: 0
tick-feel: make face/feel [engage: func [face action event] [
    if action = 'time [either face/rate = 10 [fast: fast + 1] [slow: slow + 1]]
]]
closes: 0
win: make face [
    size: 200x100 text: "Timer" options: [resize]
    pane: reduce [
        make face [offset: 0x0 size: 20x20 rate: 10 feel: tick-feel]
        make face [offset: 30x0 size: 20x20 rate: 1 feel: tick-feel]
    ]
    feel: make face/feel [detect: func [face event] [
        if event/type = 'resize [print ["resize" event/offset face/size]]
        if event/type = 'close [closes: closes + 1 if closes = 1 [print "close refused" return none]]
        event
    ]]
]
view win
print ["closed after" closes "requests;" length? system/view/screen-face/pane "windows left"]
print all [fast > 2 (fast - slow) <= 1 (slow - fast) <= 1]
; expect: resize 300x160 300x160
; expect: close refused
; expect: closed after 2 requests; 0 windows left
; expect: true
