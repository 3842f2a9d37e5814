; Faces that hold themselves, absurd sizes and rates, feels, actions and pane
; functions that raise, and a feel that closes its own window: the errors
; are reported and the event loop goes on.
; display: xvfb
; driver: hostile-faces.sh
; env: K2_EXTRA_MODULE=fixtures/wait-driver.k
loop-a: make face [offset: 0x0 size: 40x40 color: 10.10.10]
loop-b: make face [offset: 5x5 size: 20x20 color: 20.20.20]
loop-a/pane: reduce [loop-a loop-b]
loop-b/pane: reduce [loop-a]
pane-calls: 0
raising-pane: make face [offset: 50x0 size: 30x30 color: 0.0.0
    pane: func [face id] [pane-calls: pane-calls + 1 if pane-calls = 1 [1 / 0] none]]
bad-feel: make face [offset: 0x50 size: 40x40 color: 30.30.30 feel: make face/feel [
    engage: func [face action event] [if action = 'down [1 / 0]]]]
bad-action: make face [offset: 50x50 size: 40x40 color: 40.40.40 feel: none action: [1 / 0]]
huge: make face [offset: 100x0 size: 100000x100000 color: 50.50.50 rate: 1e9]
negative: make face [offset: 100x50 size: -5x-5 rate: 0]
closer: make face [offset: 0x100 size: 40x40 color: 60.60.60 feel: make face/feel [
    engage: func [face action event] [if action = 'down [unview/only event/window]]]]
view/new make face [size: 200x150 text: "Hostile"
    pane: reduce [loop-a raising-pane bad-feel bad-action huge negative closer]]
view/new make face [size: 10000000x-3 text: "Absurd"]
wait-driver
print ["windows left:" length? system/view/screen-face/pane]
; expect-re: \*\* Zare action error: divide-by-zero ?
; expect: windows left: 1
; expect-stderr-re: \*\* Zare event error: divide-by-zero ?
; expect-stderr-re: \*\* Zare event error: divide-by-zero ?
