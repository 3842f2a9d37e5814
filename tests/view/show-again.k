; Showing a window face again applies a changed size but not a changed
; offset; a size below 20 becomes 20.
; display: xvfb
; driver: show-again.sh
; env: K2_EXTRA_MODULE=fixtures/wait-driver.k
w: make face [offset: 40x30 size: 100x50 text: "Again"]
tiny: make face [offset: 300x30 size: 10x10 text: "Tiny"]
view/new w
view/new tiny
w/size: 150x80
w/offset: 300x300
show w
wait-driver
