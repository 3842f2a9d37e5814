; Facets are read by datatype: strings are texts, pairs and integers sizes,
; tuples colours, blocks the action and alt-action, logic the state, char
; the key; facet words change the face's own copy of its font, para or edge.
lay: layout [
    b: button "Up" "Down" red 80 [print ["action" value]] [print "alt"] #"k" true
    t: text "bold" bold right font-size 20 blue 0.0.9
    f: field "x" no-wrap with [user-data: 42]
    l: button "plain"
]
print [b/text mold b/texts b/color b/size b/keycode b/data b/state]
b/action b 7
b/alt-action b none
print [same? b/font l/font (same? t/font l/font) t/font/color t/color t/font/align t/font/size]
print [mold t/font/style f/user-data f/para/wrap? (same? f/para l/para)]
print [same? b first lay/pane b/var]
; expect: Up ["Up" "Down"] 255.0.0 80x24 k true true
; expect: action 7
; expect: alt
; expect: true false 0.0.255 0.0.9 right 20
; expect: [bold] 42 false false
; expect: true b

; A set-word before a keyword takes the position reached there.
layout [button here: return]
print here
; expect: 128x20
; A set-word names the face; a word facet is evaluated.
width: 33
layout [s: button width]
print s/size
; expect: 33x24
