KELVO [
    Title: "Zare Desktop"
    Date: 10-Nov-2026
    Version: 1.36.0
    Name: desktop
    File: %desktop.k
]

; Zare helpers, the network cache, the GUI dialect, requesters and the desktop.
