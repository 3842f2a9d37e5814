; A zone west of UTC gives a negative offset.
; env: TZ=KLW+3
probe now/zone                      ; expect: -3:00
probe (copy skip tail mold now -5) = "-3:00"    ; expect: true
