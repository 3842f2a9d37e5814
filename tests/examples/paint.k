KELVO [Title: "Paint"]
; Paint: a drag draws a stroke into the image, Save writes it as PNG (in
; the test's own temporary folder), which the driver reads back.
; display: xvfb
; driver: paint.sh
set-env "PAINT_FILE" join get-env "KTMP" "/paint.png"
do %../../examples/paint.k
; expect-re: saved .*/paint\.png
