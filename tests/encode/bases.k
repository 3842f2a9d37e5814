; enbase / debase in bases 2, 16 and 64, dehex and to-hex.

; Base64 padding for one, two and three trailing bytes; other bases fall back to 64.
foreach [data expected] ["" "" "H" "SA==" "He" "SGU=" "Hel" "SGVs" "Hello" "SGVsbG8="] [
    print [mold data either expected = enbase data ["ok"] [mold enbase data]]
]
; expect: "" ok
; expect: "H" ok
; expect: "He" ok
; expect: "Hel" ok
; expect: "Hello" ok
print enbase/base "A" 32
; expect: QQ==
print enbase/base "A" 16
; expect: 41
print enbase/base "A" 2
; expect: 01000001
print enbase/base #{00FF7F} 16
; expect: 00FF7F
; encoding starts at the value's position
print enbase/base next "AB" 16
; expect: 42
; unsupported values give an empty string
print mold enbase 42
; expect: ""

; decoders skip what they cannot read
print mold debase "SGVs bG8="
; expect: #{48656C6C6F}
print mold debase "SGVs^/bG8"
; expect: #{48656C6C6F}
print mold debase/base "414" 16
; expect: #{41}
print mold debase/base "4x" 16
; expect: #{40}
print mold debase/base "zz" 16
; expect: #{00}
print mold debase/base "0100 0001 1" 2
; expect: #{41}
print mold debase 42
; expect: #{}

; round trips over every byte value in each base
all-bytes: #{}
repeat i 256 [append all-bytes to-char i - 1]
foreach base [2 16 64] [
    print [base (equal? all-bytes debase/base enbase/base all-bytes base base)]
]
; expect: 2 true
; expect: 16 true
; expect: 64 true

print dehex "a%20b%2"
; expect: a b%2
print dehex "100%"
; expect: 100%
print dehex "%41%4a%zz+"
; expect: AJ%zz+
print mold dehex 12
; expect: 12

foreach v [255 -1 4294967297 #"A" 2.5 -2.5 0 "x"] [prin mold to-hex v prin " "]
print ""
; expect: #000000FF #FFFFFFFF #00000001 #00000041 #00000003 #FFFFFFFD #00000000 #00000000 
; decimals beyond the integer range saturate before the low 32 bits are taken
print [to-hex 1e30 to-hex -1e19]
; expect: FFFFFFFF 00000000
