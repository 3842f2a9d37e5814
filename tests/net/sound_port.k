; The sound port plays WAV images asynchronously; a later insert replaces
; the sound playing. SDL's disk driver writes what it plays to a file.
; env: SDL_AUDIODRIVER=disk
; env: SDL_DISKAUDIOFILE=sound-port-out.raw
; A mono 8-bit WAV image at 8000 samples a second: `count` bytes of `sample`.
wav: func [count sample /local size image] [
    size: func [n /local b] [
        b: copy #{}
        append b to-char (n // 256)
        append b to-char (to-integer n / 256)
        append b #{0000}
    ]
    image: copy #{}
    foreach part reduce [
        #{52494646} size count + 36 #{57415645}
        #{666D7420 10000000 0100 0100 401F0000 401F0000 0100 0800}
        #{64617461} size count
        insert/dup copy #{} sample count
    ] [append image part]
    image
]
port: open sound://
print [port? port port/scheme]
; expect: true sound

; the length in milliseconds goes to state, the samples to data
insert port wav 2400 #{10}
print [port/state length? port/data]
; expect: 300 2400
wait port
close port
print mold port/state
; expect: none

; a second sound replaces the first: only the start of the one-second sound
; is played before the short one takes over
insert port wav 8000 #{20}
insert port wav 1600 #{30}
wait port
wait 1
close port
counts: [0 0]
played: read/binary %sound-port-out.raw
repeat i length? played [
    byte: pick played i
    if byte = 32 [counts/1: counts/1 + 1]
    if byte = 48 [counts/2: counts/2 + 1]
]
print [counts/1 < 8000 counts/2]
; expect: true 1600

; bytes that are not a WAV image give none and change nothing
print mold insert port #{00010203}
; expect: none
print port/state
; expect: none
delete %sound-port-out.raw
