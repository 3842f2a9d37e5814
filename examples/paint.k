KELVO [
    Title: "Paint"
    Purpose: {Drag the mouse over the canvas to paint; Save writes paint.png
    (or the file PAINT_FILE names).}
]

picture-file: to-kelvo-file any [get-env "PAINT_FILE" "paint.png"]

canvas-size: 320x220
picture: make image! reduce [canvas-size white]
pen-color: black
painting: none      ; the last point of the stroke, while the button is down

stroke: func [face from to] [
    draw picture reduce ['pen pen-color 'line-width 3 'line-cap 'round 'line from to]
    show face
]

view layout [
    across
    button 70 "Black" [pen-color: black]
    button 70 "Red" [pen-color: red]
    button 70 "Blue" [pen-color: blue]
    button 70 "Clear" [
        draw picture reduce ['pen none 'fill-pen white 'box 0x0 canvas-size]
        show canvas
    ]
    button 70 "Save" [save/png picture-file picture print ["saved" picture-file]]
    return
    canvas: box canvas-size white edge [size: 1x1 color: 0.0.0] feel [
        engage: func [face action event] [
            switch action [
                down [painting: event/offset stroke face painting painting]
                over [if painting [stroke face painting event/offset painting: event/offset]]
                up [painting: none]
                away [painting: none]
            ]
        ]
    ]
    do [canvas/image: picture canvas/effect: none]
]
