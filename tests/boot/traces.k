; K2_TRACE writes the error and the values around the failing position;
; K2_SETTRACE traces assignments to the three watched words (the desktop
; module sets two of them at boot).
; env: K2_TRACE=1
; env: K2_SETTRACE=1
; expect-stderr-re: SET vid-words wc=\S+ Current=\S+ Root=\S+
; expect-stderr-re: SET facet-words wc=\S+ Current=\S+ Root=\S+
a: 1
track: 2
; expect-stderr-re: SET track wc=\S+ Current=\S+ Root=\S+
b: [10 20 30]
attempt [1 2 1 / 0 3 4 5 6 7 8 9]
; expect-stderr: ** error 'divide-by-zero  ' near: 1 2 1 / 0 3 4 5 6 7
print "done"                               ; expect: done
