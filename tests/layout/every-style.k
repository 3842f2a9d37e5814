; Every style of the master style sheet lays out with its defaults, is shown
; in a window of its own and painted; a style that raises is named. unview
; keeps the last window, so one is left on the screen at the end.
; display: xvfb
bad: copy []
foreach [name proto] system/view/vid/vid-styles [
    if error? try [
        lay: layout reduce [name]
        view/new lay
        wait 0.02
        unview
    ] [append bad name]
]
print ["styles that failed:" mold bad]          ; expect: styles that failed: []
print length? system/view/screen-face/pane      ; expect: 1
