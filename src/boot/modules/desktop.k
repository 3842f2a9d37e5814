KELVO [
    Title: "Zare Desktop"
    Date: 10-Nov-2026
    Version: 1.36.0
    Name: desktop
    File: %desktop.k
]

; Zare helpers, the network cache, the GUI dialect, requesters and the desktop.

; -- Zare helpers on points and areas -------------------------------------
within?: func [
    "True when the point lies in the area of the given offset and size."
    point [pair!] offset [pair!] size [pair!]
] [
    true? all [
        point/x >= offset/x
        point/y >= offset/y
        point/x < (offset/x + size/x)
        point/y < (offset/y + size/y)
    ]
]
inside?: func ["True when both coordinates of p1 are at most those of p2." p1 [pair!] p2 [pair!]] [
    true? all [p1/x <= p2/x p1/y <= p2/y]
]
outside?: func ["True when both coordinates of p1 are at least those of p2." p1 [pair!] p2 [pair!]] [
    true? all [p1/x >= p2/x p1/y >= p2/y]
]
