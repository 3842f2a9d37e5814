; A function made again and again from the same spec and body keeps the
; process small: the frames of the earlier ones are reclaimed. The peak may
; grow by less than 30 MB over the peak after start-up (under 50 MB in all in
; a normal build; under the sanitizers, freed host memory is held back
; unless their quarantine is off).
; env: ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=0:thread_local_quarantine_size_kb=0
peak-kb: func [/local text line] [
    text: read %/proc/self/status
    parse text [thru "VmHWM:" copy line to newline]
    to-integer trim/all replace line "kB" ""
]
before: peak-kb
loop 1000000 [f: func [x] [x]]
print f 5                                                    ; expect: 5
grown: (peak-kb) - before
print either grown < 30000 ["bounded"] [join "grown kB: " grown]   ; expect: bounded
