KELVO [
    Title: "Draw System"
    Date: 10-Nov-2026
    Version: 1.1.0
    Name: draw
    File: %draw.k
]

; The interface spec of the draw native.
