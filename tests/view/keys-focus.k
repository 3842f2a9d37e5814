; Keys: letters reach the focused field and make no event; Tab, Control+A
; and F5 go to the window's detect first; F5 then finds the face whose
; keycode holds it. Tab moves the focus to the next field, which becomes the
; focal face; Enter in a field runs its action with the typed text in place.
; display: xvfb
; driver: keys-focus.sh
; env: K2_EXTRA_MODULE=fixtures/wait-driver.k
f1: make face [style: 'field offset: 10x10 size: 150x26 text: ""]
f2: make face [style: 'field offset: 10x45 size: 150x26 text: ""
    action: [print ["enter in f2:" mold f2/text]]]
shortcut: make face [offset: 10x80 size: 40x20 keycode: [f5 #"^E"]
    action: [print "shortcut action"]]
win: make face [size: 200x120 text: "Keys" pane: reduce [f1 f2 shortcut]
    feel: make face/feel [
        detect: func [face event] [
            if event/type = 'key [print ["key" mold event/key]]
            event
        ]
    ]
]
view/new win
wait-driver
print [mold f1/text mold f2/text (same? system/view/focal-face f2)]
; expect: key #"^-"
; expect: key #"^A"
; expect: key f5
; expect: shortcut action
; expect: enter in f2: "cd"
; expect: "ab" "cd" true
