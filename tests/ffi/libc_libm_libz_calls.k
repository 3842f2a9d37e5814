; Calls into the C library, the maths library and zlib give the results a C
; program gets on this machine.
; env: KELVO_FFI_PROBE=probe-value
libc: load/library "libc.so.6"
libm: load/library "libm.so.6"
libz: load/library "libz.so.1"

strlen: make routine! [text [string] return: [long]] libc "strlen"
abs: make routine! [n [int] return: [int]] libc "abs"
atoi: make routine! [text [string] return: [int]] libc "atoi"
toupper: make routine! [c [int] return: [int]] libc "toupper"
getenv: make routine! [name [string] return: [string]] libc "getenv"
snprintf: make routine! [
    buffer [string] size [long] format [string] n [int] x [double] word [string]
    return: [int]
] libc "snprintf"

print strlen "hello, world"                     ; expect: 12
print strlen next next "hello"                  ; expect: 3
print strlen ""                                 ; expect: 0
print [abs -7 abs 7 abs 0]                      ; expect: 7 7 0
print atoi "42abc"                              ; expect: 42
print atoi "-17"                                ; expect: -17
print to-char toupper #"q"                      ; expect: Q
print getenv "KELVO_FFI_PROBE"                  ; expect: probe-value
print none? getenv "KELVO_FFI_NO_SUCH_VARIABLE" ; expect: true

; C writes into the string it is given, within the string's length.
buffer: head insert/dup copy "" #" " 40
n: snprintf buffer 40 "%d|%.3f|%s" -12 2.5 "words"
print n                                         ; expect: 15
print copy/part buffer n                        ; expect: -12|2.500|words

cos: make routine! [x [double] return: [double]] libm "cos"
pow: make routine! [x [double] y [double] return: [double]] libm "pow"
floor: make routine! [x [double] return: [double]] libm "floor"
print equal? cos 0.5 cosine/radians 0.5         ; expect: true
print pow 2.0 10                                ; expect: 1024.0
print [floor -2.5 floor 2.5]                    ; expect: -3.0 2.0

; zlib's checksums: crc32 against its standard check value, adler32 against
; the trailer of the zlib stream that `compress` writes.
crc32: make routine! [crc [long] bytes [pointer] length [int] return: [long]] libz "crc32"
adler32: make routine! [adler [long] bytes [pointer] length [int] return: [long]] libz "adler32"
data: to-binary "123456789"
print to-hex crc32 0 data length? data          ; expect: CBF43926
text: to-binary "Wikipedia"
packed: compress text
trailer: copy/part skip tail packed -8 4
print equal? (to-hex adler32 1 text length? text) to-issue enbase/base trailer 16 ; expect: true
print to-hex adler32 1 text length? text        ; expect: 11E60398
