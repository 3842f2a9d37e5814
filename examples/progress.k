KELVO [
    Title: "Progress"
    Purpose: "A clock and a progress bar driven by timers (the rate facet)."
]

running: false

view layout [
    clock: h2 200 "--:--:--" rate 1 feel [
        engage: func [face action event] [
            if action = 'time [face/text: form now/time show face]
        ]
    ]
    bar: progress 300x20 rate 20 feel [
        engage: func [face action event] [
            if all [running action = 'time] [
                face/data: min 1 face/data + 0.05
                show face
                if face/data >= 1 [
                    running: false
                    percent/text: "Done"
                    show percent
                    ; The window's title tells that the bar is full.
                    window: find-window face
                    window/text: "Progress (done)"
                    show window
                    print "full"
                ]
            ]
        ]
    ]
    percent: text 300 "Press Start"
    across
    button "Start" [
        window: find-window face
        window/text: "Progress"
        show window
        bar/data: 0
        running: true
        percent/text: "Filling..."
        show reduce [bar percent]
        print "started"
    ]
    button "Quit" [unview/all]
]
