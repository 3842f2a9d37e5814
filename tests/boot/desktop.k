; The desktop module runs at boot and defines the Zare point helpers.
print within? 5x5 0x0 10x10                ; expect: true
print within? 10x5 0x0 10x10               ; expect: false
print [inside? 1x2 3x4 outside? 1x2 3x4]   ; expect: true false
