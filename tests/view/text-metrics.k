; The text natives follow the width model alone, so they give the same numbers
; without a display (this test) and with one (text-metrics-display.k).
; env: DISPLAY=
do %fixtures/text-metrics-cases.k
; expect: text metrics checked
