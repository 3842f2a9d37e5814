; Without a display the requesters, the editor, the mail composer and the
; desktop return at once (requesters with none); confirm asks on the
; console instead, where the end of input answers none.
; env: DISPLAY=
; env: WAYLAND_DISPLAY=
print mold request ["Save?" "Yes" "No" "Cancel"]     ; expect: none
print mold request-text/default "x"                  ; expect: none
print mold request-list "Pick" [1 2 3]               ; expect: none
print mold request-date                              ; expect: none
print mold request-color                             ; expect: none
print mold request-pass                              ; expect: none
print mold request-dir                               ; expect: none
print mold confirm "Sure? "                          ; expect: Sure? none
f: flash "Working"
print object? f                                      ; expect: true
editor "some text"
emailer
desktop
print length? system/view/screen-face/pane           ; expect: 4
; expect-stderr: ** Zare: no display; windows cannot be shown
