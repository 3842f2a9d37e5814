; Routines of the test library take and return every type of a signature,
; converting values the way the declared C types need.
lib: load/library join get-env "KELVO_TEST_LIB_DIR" "/libkelvo-ffi-test.so"

add-ints: make routine! [a [int] b [integer!] return: [int]] lib "add_ints"
next-char: make routine! [c [char] return: [char]] lib "next_char"
negate-logic: make routine! [flag [logic] return: [logic]] lib "negate_logic"
scale: make routine! [x [double] by [float] return: [decimal]] lib "scale"
long-identity: make routine! [n [long] return: [long]] lib "long_identity"
string-length: make routine! [s [string] return: [int]] lib "string_length"
greeting: make routine! [return: [string]] lib "greeting"
null-string: make routine! [return: [string]] lib "null_string"
mixed-args: make routine! [
    a [int] b [double] c [char] d [double] e [long] return: [double]
] lib "mixed_args"

print add-ints 2 3                  ; expect: 5
print add-ints -2147483648 -1       ; expect: 2147483647
print next-char #"a"                ; expect: b
print negate-logic true             ; expect: false
print negate-logic false            ; expect: true
print scale 1.5 4                   ; expect: 6.0
print long-identity 1099511627776   ; expect: 1099511627776
print long-identity -5              ; expect: -5
print greeting                      ; expect: hello from C
print none? null-string             ; expect: true
print mixed-args 1 0.5 #"^(02)" 0.25 100 ; expect: 103.75

; Each argument value converts by the declared type; an unsuitable value
; passes 0 (or 0.0), never anything C could trip on.
foreach [value expected] reduce [
    2.9 5   -2.9 1   #"^(03)" 6   true 4   false 3   "x" 3   none 3   [1 2] 3   1x2 3   1e300 2
][
    if not-equal? add-ints value 3 expected [print ["int argument" mold value "gave" add-ints value 3]]
]
print add-ints 4294967298 0         ; expect: 2
print scale "two" 1                 ; expect: 0.0
print next-char 65                  ; expect: B
print next-char 321                 ; expect: B

; A string argument is the text from the position; none passes "", other
; values pass their formed text, kept alive for the call.
print string-length "abc"           ; expect: 3
print string-length skip "abcdef" 4 ; expect: 2
print string-length none            ; expect: 0
print string-length 12345           ; expect: 5
print string-length %dir/file.txt   ; expect: 12
s: make struct! [a [int]] [7]
print string-length s               ; expect: 26
print do :add-ints                  ; expect: 0

; A pointer is an address in a 64-bit integer: a struct's or a series'
; storage, or a number as given.
pointer-value: make routine! [p [pointer] return: [pointer]] lib "pointer_value"
print [pointer-value none pointer-value 1234 pointer-value 1099511627776] ; expect: 0 1234 1099511627776
print [positive? pointer-value s positive? pointer-value #{00}] ; expect: true true

; A routine declares at most 16 arguments: further declarations are ignored.
sum16: make routine! [
    a1 [int] a2 [int] a3 [int] a4 [int] a5 [int] a6 [int] a7 [int] a8 [int]
    a9 [int] a10 [int] a11 [int] a12 [int] a13 [int] a14 [int] a15 [int] a16 [int]
    a17 [int] a18 [int] a19 [int] a20 [int]
    return: [int]
] lib "sum16"
probe reduce [sum16 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 100] ; expect: [136 100]

; No return declaration gives unset; values of routines mold as their type.
fill: make routine! [m [struct!] b [int]] lib "fill_mixed"
print unset? fill s 1               ; expect: true
print mold :add-ints                ; expect: routine
print type? :add-ints               ; expect: routine
print [function? :add-ints any-function? :add-ints] ; expect: false true
print mold lib                      ; expect: library
print type? lib                     ; expect: library
