; The text natives give the width model's numbers with a display too.
; display: xvfb
do %fixtures/text-metrics-cases.k
; expect: text metrics checked
