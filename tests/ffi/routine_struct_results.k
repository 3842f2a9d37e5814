; A struct result is copied into the routine's template struct: every call
; reuses the one template, so an earlier result shows the newest data. A
; null result, or a struct result declared without a spec, gives none.
lib: load/library join get-env "KELVO_TEST_LIB_DIR" "/libkelvo-ffi-test.so"
shared: make routine! [b [int] return: [struct! [a [char] b [int] c [double]]]] lib "shared_mixed"
null-mixed: make routine! [return: [struct! [a [char] b [int] c [double]]]] lib "null_mixed"
no-template: make routine! [b [int] return: [struct!]] lib "shared_mixed"

first-result: shared 4
print [first-result/a first-result/b first-result/c]   ; expect: S 4 6.0
second-result: shared 10
print [second-result/b first-result/b]                 ; expect: 10 10
print same? first-result second-result                 ; expect: true
print none? null-mixed                                 ; expect: true
print none? no-template 1                              ; expect: true

; Changing the template changes nothing in C: the next call copies again.
second-result/b: 99
shared 7
print second-result/b                                  ; expect: 7
