; WAV images load as sound objects; anything else stays text or binary.
; The pieces: a RIFF header, a "fmt " chunk for 16-bit stereo at 44100 per
; second, and a "data" chunk of four sample bytes.
riff: #{52494646 2C000000 57415645}
fmt: #{666D7420 10000000 0100 0200 44AC0000 10B10200 0400 1000}
data: #{64617461 04000000 01020304}

glue: func [parts /local out] [
    out: copy #{}
    foreach part reduce parts [append out part]
    out
]
show: func [s] [
    either object? s [print [s/type s/rate s/channels s/bits s/volume mold s/data]] [print "not a sound"]
]

show load glue [riff fmt data]
; expect: sound 44100 2 16 0.5 #{01020304}

; an odd-sized chunk before the data is padded to an even size
show load glue [riff #{4C495354 03000000 414243 00} fmt data]
; expect: sound 44100 2 16 0.5 #{01020304}

; chunk sizes past the end are cut to what is there
show load glue [riff fmt #{64617461 FFFFFF7F 0102}]
; expect: sound 44100 2 16 0.5 #{0102}
show load glue [riff #{666D7420 FFFFFFFF 0100 0100 401F0000}]
; expect: not a sound

; the later of two chunks counts
show load glue [riff fmt data #{64617461 01000000 09 00}]
; expect: sound 44100 2 16 0.5 #{09}

; not a sound: no data chunk, no rate, no channels, another RIFF form, too short
foreach bytes reduce [
    glue [riff fmt]
    glue [riff #{666D7420 10000000 0100 0200 00000000 10B10200 0400 1000} data]
    glue [riff #{666D7420 10000000 0100 0000 44AC0000 10B10200 0400 1000} data]
    glue [#{52494646 2C000000 41564920} fmt data]
    #{52494646 2C000000 57415645 6461}
] [
    print object? load bytes
]
; expect: false
; expect: false
; expect: false
; expect: false
; expect: false

; a WAV file loads as a sound; a file that only looks like one loads as text
write/binary %wav-tmp.wav glue [riff fmt data]
show load %wav-tmp.wav
; expect: sound 44100 2 16 0.5 #{01020304}
write %wav-tmp.wav "RIFF1234WAVE 5"
print mold load %wav-tmp.wav
; expect: [RIFF1234WAVE 5
; expect: ]
delete %wav-tmp.wav
