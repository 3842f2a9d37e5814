; Unreachable strings are reclaimed: ten million of them keep the process small.
peak-kb: func [/local text line] [
    text: read %/proc/self/status
    parse text [thru "VmHWM:" copy line to newline]
    to-integer trim/all replace line "kB" ""
]
loop 10000000 [copy "abc"]
print either (peak-kb) < 100000 ["bounded"] [join "peak kB: " peak-kb]   ; expect: bounded
