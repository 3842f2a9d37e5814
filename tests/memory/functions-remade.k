; A function made again and again from the same spec and body keeps the
; process small: the frames of the earlier ones are reclaimed.
peak-kb: func [/local text line] [
    text: read %/proc/self/status
    parse text [thru "VmHWM:" copy line to newline]
    to-integer trim/all replace line "kB" ""
]
loop 1000000 [f: func [x] [x]]
print f 5                                                                  ; expect: 5
print either (peak-kb) < 50000 ["bounded"] [join "peak kB: " peak-kb]   ; expect: bounded
