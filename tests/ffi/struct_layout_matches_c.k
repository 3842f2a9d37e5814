; Structs are laid out as the C compiler lays out the same declarations:
; sizes and offsets match what the test library reports, and C reads and
; writes the fields the script sees.
lib: load/library join get-env "KELVO_TEST_LIB_DIR" "/libkelvo-ffi-test.so"
layout-mixed: make routine! [return: [string]] lib "layout_mixed"
layout-outer: make routine! [return: [string]] lib "layout_outer"

mixed-spec: [a [char] b [int] c [double]]
outer-spec: [
    flag [char]
    in [struct! [tag [char] weight [double]]]
    count [int]
    name [string]
    link [struct!]
    last [char]
]

; The offset of a field: where a marker written into it first shows in the
; bytes of an otherwise zero struct. An address lies anywhere in its eight
; bytes, so pointer fields round down to eight.
markers: reduce ['char! #"^(01)" 'integer! 1 'decimal! 1.0000000000000002 'string! "x" 'struct! make struct! [x [int]] none]
offset-of: func [spec field kind /local s bytes at] [
    s: make struct! spec none
    s/:field: select markers kind
    bytes: third s
    at: 0
    while [zero? first bytes] [bytes: next bytes at: at + 1]
    either find [string! struct!] kind [at - (at // 8)] [at]
]
layout-of: func [spec fields /local out] [
    out: reduce [length? third make struct! spec none]
    foreach [field kind] fields [append out offset-of spec field kind]
    form out
]

print layout-mixed                                        ; expect: 16 0 4 8
print layout-of mixed-spec [a char! b integer! c decimal!] ; expect: 16 0 4 8
print equal? layout-outer layout-of outer-spec [
    flag char! in integer! count integer! name string! link struct! last char!
]                                                         ; expect: true
print layout-outer                                        ; expect: 56 0 8 24 32 40 48

; The script writes, C reads.
describe-mixed: make routine! [m [struct!] return: [string]] lib "describe_mixed"
m: make struct! mixed-spec [#"k" -9 2.25]
print describe-mixed m                                    ; expect: k -9 2.25

; C writes, the script reads.
fill-mixed: make routine! [m [struct!] b [int]] lib "fill_mixed"
fill-mixed m 10
print [m/a m/b m/c]                                       ; expect: Q 10 2.5

; Nested inline struct, string and struct-pointer fields, both ways.
describe-outer: make routine! [o [struct!] return: [string]] lib "describe_outer"
rename-outer: make routine! [o [struct!]] lib "rename_outer"
o: make struct! outer-spec none
o/flag: #"F"
o/count: 3
o/name: "from KELVO"
o/link: m
o/last: #"Z"
o/in: 84
print describe-outer o                                    ; expect: F T 0.0 3 from KELVO 10 Z
rename-outer o
print o/name                                              ; expect: renamed in C
o/name: none
print describe-outer o                                    ; expect: F T 0.0 3 (null) 10 Z
