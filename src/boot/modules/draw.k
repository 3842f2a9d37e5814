KELVO [
    Title: "Draw System"
    Date: 10-Nov-2026
    Version: 1.1.0
    Name: draw
    File: %draw.k
]

; The interface spec of the draw native.
draw: native [
    "Draws the commands of a draw block into an image, which it returns."
    image [image! pair!] "The image to draw into, or the size of a new one"
    commands [block!] "Draw commands"
]
