; Opening libraries by name, the errors of missing libraries and functions,
; and calls after `free`.
lib-path: join get-env "KELVO_TEST_LIB_DIR" "/libkelvo-ffi-test.so"
failure: func [code /local e] [
    e: disarm try code
    form reduce [e/id e/arg1 e/arg2]
]

; A name without a "." is also tried with ".so" and as "lib" + name + ".so".
foreach name ["z" "libz" "libz.so.1" "c.so.6" %libz] [
    either error? try [lib: load/library name] [print [name "failed"]] [
        adler: make routine! [adler [long] bytes [string] length [int] return: [long]] lib "adler32"
        print [name to-hex adler 1 "Wikipedia" 9]
    ]
]
; expect: z 11E60398
; expect: libz 11E60398
; expect: libz.so.1 11E60398
; expect: c.so.6 failed
; expect: libz 11E60398

; A name with a "." is tried once, as given.
print failure [load/library "libkelvo-no-such.so"]     ; expect: cannot-open libkelvo-no-such.so none
print failure [load/library "kelvo-no-such"]           ; expect: cannot-open kelvo-no-such none
print failure [load/library ""]                        ; expect: cannot-open  none

lib: load/library lib-path
print failure [make routine! [return: [int]] lib "no_such_function"] ; expect: cannot-open no_such_function none
print failure [make routine! [return: [int]] "lib" "add_ints"]        ; expect: invalid-arg routine! none
print failure [make routine! 5 lib "add_ints"]                       ; expect: invalid-arg routine! none

; After `free` no routine of the library calls into it, and no new routine
; can be made from it; freeing again does nothing.
add-ints: make routine! [a [int] b [int] return: [int]] lib "add_ints"
print add-ints 2 3                                     ; expect: 5
copy-of-lib: lib
print none? free lib                                   ; expect: true
refused: form reduce ['cannot-open lib-path 'none]
print equal? refused failure [add-ints 2 3]            ; expect: true
print equal? refused failure [make routine! [return: [int]] copy-of-lib "add_ints"] ; expect: true
print none? free copy-of-lib                           ; expect: true
print none? free 12                                    ; expect: true

; A second handle on the same library stays usable after the first is freed.
first-handle: load/library lib-path
second-handle: load/library lib-path
add-ints: make routine! [a [int] b [int] return: [int]] second-handle "add_ints"
free first-handle
print add-ints 20 22                                   ; expect: 42

; Uncaught, the error names the library, and the script ends with status 1.
load/library "kelvo-no-such"
; expect-stderr-re: \*\* Script error: cannot-open kelvo-no-such ?
; expect-stderr: ** Where: library_loading_and_free.k:52
; expect-status: 1
