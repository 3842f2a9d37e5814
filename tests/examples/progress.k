KELVO [Title: "Progress"]
; The progress bar fills on its timer after Start; the window's title says
; when it is full.
; display: xvfb
; driver: progress.sh
do %../../examples/progress.k
; expect: started
; expect: full
