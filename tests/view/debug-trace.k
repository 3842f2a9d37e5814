; With K2_VIEW_DEBUG the host traces what it does: showing a window, its
; timer, a child shown again, a stale window destroyed, and unview keeping
; the last window.
; display: xvfb
; env: K2_VIEW_DEBUG=1
main: make face [size: 10x10 text: "Demo" rate: 4 pane: reduce [
    entry: make face [style: 'field text: "x" offset: 0x0 size: 50x20]]]
second: make face [size: 100x60 text: 42]
view/new main
view/new second
show entry
remove find system/view/screen-face/pane second
show system/view/screen-face
unview
print length? system/view/screen-face/pane
; expect-re: \[view\] Show_One_Window text=Demo size=20x20 hwnd=\(nil\)
; expect-re: \[activate\] hwnd=0x[0-9a-f]+ fg=.* act=.*
; expect: [rate] ms=250
; expect-re: \[view\] Show_One_Window text=Demo size=20x20 hwnd=0x[0-9a-f]+
; expect: [rate] ms=250
; expect-re: \[view\] Show_One_Window text=\(none\) size=100x60 hwnd=\(nil\)
; expect-re: \[activate\] .*
; expect: [rate] ms=0
; expect: [show] child face
; expect: [focusdbg] focal type=0 style=(nonobj)
; expect-re: \[show\] entry=0x[0-9a-f]+ owner=0x[0-9a-f]+ hwnd=0x[0-9a-f]+ kind=2 focal-style=\? match=0
; expect-re: \[view\] Show_One_Window text=Demo size=20x20 hwnd=0x[0-9a-f]+
; expect: [rate] ms=250
; expect: [unview] n=3 arg0=0 arg1=0 arg2=0
; expect-re: \[view\] Show_One_Window text=Demo size=20x20 hwnd=0x[0-9a-f]+
; expect: [rate] ms=250
; expect: 1
; expect-stderr: [view] destroy stale window
