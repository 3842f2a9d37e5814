KELVO [
    Title: "Graphics"
    Date: 10-Nov-2026
    Version: 1.3.0
    Name: graphics
    File: %graphics.k
]

; Platform font names and the standard face with its edge, font, para and feel.
