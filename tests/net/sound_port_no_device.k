; Without an audio device the sound port still takes sounds, silently.
; env: SDL_AUDIODRIVER=no-such-driver
port: open sound://
sound: make object! [rate: 8000 channels: 1 bits: 8 data: #{80808080808080808080}]
print same? port insert port sound
; expect: true
print port/state
; expect: 1
wait port
close port
print mold port/state
; expect: none
