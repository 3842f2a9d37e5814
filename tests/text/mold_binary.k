; Binaries mold in the base that system/options/binary-base names.
b: #{48656C6C6F}
print mold b
; expect: #{48656C6C6F}
print mold next b
; expect: #{656C6C6F}
system/options/binary-base: 64
print mold b
; expect: 64#{SGVsbG8=}
long: copy #{}
loop 60 [append long #{00FF}]
print mold long
; expect: 64#{
; expect: AP8A/wD/AP8A/wD/AP8A/wD/AP8A/wD/AP8A/wD/AP8A/wD/AP8A/wD/AP8A/wD/
; expect: AP8A/wD/AP8A/wD/AP8A/wD/AP8A/wD/AP8A/wD/AP8A/wD/AP8A/wD/AP8A/wD/
; expect: AP8A/wD/AP8A/wD/AP8A/wD/AP8A/wD/
; expect: }
print equal? long load mold long
; expect: true
system/options/binary-base: 2
print mold #{0F}
; expect: 2#{00001111}
system/options/binary-base: 8
print mold #{0F}
; expect: #{0F}
system/options/binary-base: "64"
print mold #{0F}
; expect: #{0F}
