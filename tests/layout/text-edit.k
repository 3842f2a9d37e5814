; The text editing engine on faces the host draws itself (a field with an
; effect, an info, an area style under another name), driven by key events
; made here as the window feel hands them over. Each step shows the text,
; the caret index and the selected text.
lay: layout [
    style note area
    g: field effect [gradient 250.250.250 230.230.230] [print ["action" mold value]]
    h: field effect [gradient 250.250.250 230.230.230]
    ro: info "fixed"
    n: note "one^/three^/fifteen"
]
foreach face lay/pane [face/parent-face: lay]
key: func [k /shift /control /local s c] [
    s: true? shift c: true? control
    make object! [type: 'key key: k shift: s control: c face: lay window: lay offset: 0x0]
]
state: func [/local sel] [
    sel: ctx-text/selection
    print [
        mold replace/all copy system/view/focal-face/text newline "|" index? system/view/caret
        either sel [mold copy/part first sel second sel] ["-"]
    ]
]
send: func [keys [block!]] [
    foreach k keys [
        either string? k [foreach ch k [ctx-text/route-key key ch]] [
            either block? k [ctx-text/route-key do k] [ctx-text/route-key key k]
        ]
    ]
    state
]
print [(same? g/feel ctx-text/editor) (same? n/feel ctx-text/editor)]
; expect: true true
ctx-text/focus g
send ["hello world"]
; expect: "hello world" 12 -
send [[key/shift 'left] [key/shift 'left] [key/shift 'left] [key/shift 'left] [key/shift 'left]]
; expect: "hello world" 7 "world"
send [#"^X"]
; expect: "hello " 7 -
send [home #"^V"]
; expect: "worldhello " 6 -
send [[key/control 'left] [key/shift 'right] [key/shift 'right]]
; expect: "worldhello " 3 "wo"
send [#"^H" end #"^H" [key/control 'left] delete]
; expect: "ldhello" 1 -
send [#"^A" "new"]
; expect: "new" 4 -
; Enter runs a fields action and Tab moves to the next field.
send [#"^M"]
; expect: action "new"
; expect: "" 1 -
print same? system/view/focal-face h
; expect: true
send [[key/shift #"^I"]]
; expect: "new" 4 -
; A read-only face moves its caret but keeps its text.
ctx-text/focus ro
send ["xy" #"^H" delete #"^V" home]
; expect: "fixed" 1 -
; In an area, Enter breaks the line and up and down keep the column.
ctx-text/focus n
send [up end]
; expect: "one|three|fifteen" 10 -
send [down]
; expect: "one|three|fifteen" 16 -
send [up up]
; expect: "one|three|fifteen" 4 -
send [#"^M" "two"]
; expect: "one|two|three|fifteen" 8 -

; Whatever the keys, the caret and the selection stay inside the text.
random/seed 7
keys: [#"^H" delete left right up down home end page-up page-down #"^A" #"^X" #"^V" #"a" #"^M"]
bad: 0
loop 400 [
    k: key random/only keys
    k/shift: 1 = random 2
    k/control: 1 = random 3
    ctx-text/route-key k
    foreach pos reduce [system/view/caret system/view/highlight-start system/view/highlight-end] [
        if pos [
            if any [
                not same? head pos head n/text
                (index? pos) > (1 + length? n/text)
            ] [bad: bad + 1]
        ]
    ]
]
print bad
; expect: 0

; A megabyte of clipboard text goes in whole, and clipboard text is only
; ever text: nothing in it is evaluated.
ctx-text/copy-text head insert/dup copy "" "0123456789abcdef" 65536
ctx-text/focus h
; A caret left behind by another change of the text is brought back in.
system/view/caret: skip tail copy "elsewhere" -2
send [#"!"]
; expect: "!" 2 -
ctx-text/route-key key #"^V"
print length? h/text
; expect: 1048577
ctx-text/copy-text "print {ran} quit"
ctx-text/route-key key #"^A"
ctx-text/route-key key #"^V"
state
; expect: "print {ran} quit" 17 -

; Keys for a native entry are not the engines: the window passes them on.
layout [x: field]
system/view/focal-face: x
print object? ctx-text/route-key key #"^V"
; expect: true
