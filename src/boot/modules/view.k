KELVO [
    Title: "Zare and VID"
    Date: 10-Nov-2026
    Version: 1.159.0
    Name: view
    File: %view.k
]

; The system/view object, Zare native specs, window feels and the view function.
