; Style definitions in a layout and with stylize. A style used before its
; definition is known from the pre-pass; a defined style places no face.
lay: layout [style big button 200x40 "A" big b: big "B"]
print [length? lay/pane b/size b/text b/style]
; expect: 2 200x40 B big
sheet: stylize [red-btn: button red 60x20 warn: red-btn "Careful"]
lay: layout/styles [warn w: warn] sheet
print [length? lay/pane w/color w/size w/text]
; expect: 2 255.0.0 60x20 Careful
lay: layout [styles sheet warn]
print lay/pane/1/text
; expect: Careful
stylize/master [fancy: button yellow]
lay: layout [fancy]
print lay/pane/1/color
; expect: 255.255.0
; Panels lay out their block tightly; the panel is sized by it.
lay: layout [p: panel [button button] button]
print [p/size length? p/pane p/pane/2/offset lay/pane/2/offset]
; expect: 100x56 2 0x32 20x84
