KELVO [title: "Function calls with refinements"]

; One function called plain and with each combination of its two
; optional refinements, as scripts use keyword options elsewhere.
adjust: func [x /scale factor /offset delta] [
    if scale [x: x * factor]
    if offset [x: x + delta]
    x
]

total: 0
repeat i 200000 [
    total: total + (adjust i) + (adjust/scale i 2) + (adjust/offset i 1)
        + (adjust/scale/offset i 3 -1)
]
print ["refinements" total]
